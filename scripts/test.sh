#!/usr/bin/env bash
# Sets the machine up, builds, and runs every test offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# Window places the programs stored in the last run are not this run's.
rm -rf build/einstellungen
if ! ctest --test-dir build --output-on-failure -j2; then
  # What a stalled test left behind tells where it stood.
  echo "--- processes still running after the tests:"
  ps -eo pid,ppid,stat,wchan:32,etime,args | grep -E "tst_|bench_|gbak|isql|firebird|Vovazidurarad|Planwerk|Anzeigetafel|partner" | grep -v grep || true
  df -h /tmp build || true
  exit 1
fi
