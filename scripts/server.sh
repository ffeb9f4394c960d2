#!/usr/bin/env bash
# Sets up the office server: Debian's Firebird server, a festival user who owns
# the festival databases (the desks never use SYSDBA), and the delivered sf.fdb
# and sdb.fdb in the server's data folder. Prints what each desk puts into its
# settings. Run as root on the office PC; run again, it changes nothing that is there.
#
#   bash scripts/server.sh [FOLDER-NAME] [USER]
#
# The festival user's password is read from FESTIVAL_PASSWORD, or asked for.
set -euo pipefail
cd "$(dirname "$0")/.."

ORDNER_NAME="${1:-fest}"
BENUTZER="${2:-festival}"
DATEN=/var/lib/firebird/3.0/data/"$ORDNER_NAME"

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
if ! dpkg-query -W -f='${Status}' firebird3.0-server 2>/dev/null | grep -q "install ok installed"; then
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends firebird3.0-server firebird3.0-utils
fi
bash scripts/build.sh >/dev/null

if [ -z "${FESTIVAL_PASSWORD:-}" ]; then
  read -r -s -p "Passwort für den Festbenutzer $BENUTZER: " FESTIVAL_PASSWORD
  echo
fi
[ -n "$FESTIVAL_PASSWORD" ] || { echo "Kein Passwort angegeben." >&2; exit 1; }

# Listen on the network, and start with the machine where systemd runs. The
# server's page cache is shared by every desk: 32768 pages (256 MB) hold the
# indexes and hot pages of a festival of 100,000 shooters.
$SUDO sed -i 's/^#\?\s*RemoteBindAddress\s*=.*/RemoteBindAddress =/' /etc/firebird/3.0/firebird.conf
$SUDO sed -i 's/^#\?DefaultDbCachePages\s*=.*/DefaultDbCachePages = 32768/' /etc/firebird/3.0/firebird.conf
if command -v systemctl >/dev/null && systemctl is-system-running >/dev/null 2>&1; then
  $SUDO systemctl enable --now firebird3.0
else
  $SUDO /etc/init.d/firebird3.0 start || true
fi

# The user, made in the server's security database through the embedded engine.
escaped=${FESTIVAL_PASSWORD//\'/\'\'}
$SUDO isql-fb -user SYSDBA -q security.db <<SQL >/dev/null 2>&1 || true
CREATE USER $BENUTZER PASSWORD '$escaped' USING PLUGIN Srp;
SQL
$SUDO isql-fb -user SYSDBA -q security.db <<SQL
ALTER USER $BENUTZER PASSWORD '$escaped' USING PLUGIN Srp;
GRANT CREATE DATABASE TO USER $BENUTZER;
COMMIT;
SQL

$SUDO install -d -o firebird -g firebird -m 0770 "$DATEN"
SERVER_ORDNER="localhost:$DATEN"
if [ ! -f "$DATEN/sf.fdb" ]; then
  ISC_USER="$BENUTZER" ISC_PASSWORD="$FESTIVAL_PASSWORD" build/config/ErstelleDatenbanken "$SERVER_ORDNER"
fi

RECHNER=$(hostname)
cat <<TEXT

Der Festserver ist bereit: $DATEN (Benutzer $BENUTZER).

Auf jedem Arbeitsplatz:
  - Einstellungen (Vovazidurarad) > Datenbankordner:  $RECHNER:$DATEN
  - Benutzer und Passwort in der Umgebung, nie in FCONFIG.DAT:
        export ISC_USER=$BENUTZER
        export ISC_PASSWORD='…'
  - Die Firewall des Servers muss Port 3050 (TCP) durchlassen.
TEXT
