#!/usr/bin/env bash
# Sets the machine up, builds, and starts the event program in the working
# folder festival/ (created with the delivered database and the demo festival
# when missing; an existing festival is left as it is).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
mkdir -p festival
for file in data/SPRACH_TABELLE.*; do
  [ -e "$file" ] || continue
  [ -e "festival/$(basename "$file")" ] || cp "$file" festival/
done
cd festival
../build/event/ErstelleDemoFest
../build/config/ErstelleDatenbanken
exec ../build/event/Vovazidurarad
