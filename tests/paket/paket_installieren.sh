#!/usr/bin/env bash
# The Debian package on this machine: built with cpack, installed with
# apt-get, a festival created in an empty folder with the installed programs
# and opened by the desk, the results server exporting it, then the package
# removed again. Needs root; skipped (77) otherwise, and when the package is
# installed already, which the test must not take away.
#   paket_installieren.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
paket=schuetzenfest

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing a package needs root"
  exit 77
fi
# The worktrees of one machine share dpkg: one package test at a time.
exec 9>/tmp/schuetzenfest-pakettest.lock
flock 9
installiert() { dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed"; }
if installiert; then
  echo "SKIP: $paket is installed on this machine"
  exit 77
fi

fehler() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -f "$build"/${paket}_*.deb
cmake --build "$build" --target paket
deb=$(ls "$build"/${paket}_*.deb)
echo "package: $deb"
for abhaengigkeit in firebird3.0-server-core firebird3.0-utils libqt6sql6-ibase libqt6widgets6 libfbclient2 libzint; do
  dpkg-deb -f "$deb" Depends | grep -q "$abhaengigkeit" || fehler "Depends lacks $abhaengigkeit: $(dpkg-deb -f "$deb" Depends)"
done

arbeit=$(mktemp -d)
desk=""
aufraeumen() {
  [ -z "$desk" ] || kill "$desk" 2>/dev/null || true
  installiert && apt-get remove -y -o DPkg::Lock::Timeout=300 "$paket" >/dev/null
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -o DPkg::Lock::Timeout=300 "$deb"

for programm in Vovazidurarad Planwerk Anzeigetafel ErstelleDatenbanken ErstelleDemoFest; do
  [ "$(dpkg -S "/usr/bin/$programm" | cut -d: -f1)" = "$paket" ] || fehler "/usr/bin/$programm is not the package's"
done
for name in Vovazidurarad Planwerk Anzeigetafel; do
  desktop-file-validate "/usr/share/applications/$name.desktop" || fehler "menu entry of $name"
  symbol=$(sed -n 's/^Icon=//p' "/usr/share/applications/$name.desktop")
  [ -s "/usr/share/icons/hicolor/scalable/apps/$symbol.svg" ] || fehler "icon $symbol of $name"
done
for datei in SPRACH_TABELLE.DEU SPRACH_TABELLE.FRA SPRACH_TABELLE.ITA handbuch/de/index.html \
  handbuch/de/resultate-erfassen.html handbuch/de/handbuch.pdf; do
  [ -s "/usr/share/schuetzenfest/$datei" ] || fehler "/usr/share/schuetzenfest/$datei missing"
done

# An empty folder gets the delivered databases.
mkdir "$arbeit/leer"
(cd "$arbeit/leer" && /usr/bin/ErstelleDatenbanken)
[ -s "$arbeit/leer/sf.fdb" ] && [ -s "$arbeit/leer/sdb.fdb" ] || fehler "ErstelleDatenbanken made no databases"

# Another gets the demo festival and is opened by the desk, which runs until
# it is told to stop and then writes its configuration back (made old first,
# so that the desk's own writing shows).
mkdir "$arbeit/fest"
/usr/bin/ErstelleDemoFest "$arbeit/fest"
[ -s "$arbeit/fest/sf.fdb" ] || fehler "ErstelleDemoFest made no festival"
touch -d 2000-01-01 "$arbeit/fest/FCONFIG.DAT"
(cd "$arbeit/fest" && exec env QT_QPA_PLATFORM=offscreen /usr/bin/Vovazidurarad) &
desk=$!
sleep 8
kill -0 "$desk" 2>/dev/null || fehler "the desk ended within 8 seconds"
kill -TERM "$desk"
status=0
wait "$desk" || status=$?
desk=""
[ "$status" -eq 0 ] || fehler "the desk ended with status $status"
[ "$(stat -c %Y "$arbeit/fest/FCONFIG.DAT")" -gt "$(date -d 2000-01-02 +%s)" ] || fehler "the desk did not write FCONFIG.DAT back"

# The results server exports the same festival.
/usr/bin/Anzeigetafel --ordner "$arbeit/fest" --export "$arbeit/export"
grep -q "Gruppenstich" "$arbeit/export/index.html" || fehler "the export lacks the Gruppenstich"

# The menu's starter makes the office's folder on the first start.
SCHUETZENFEST_ORDNER="$arbeit/menue" /usr/lib/schuetzenfest/im-festordner true
[ -s "$arbeit/menue/sf.fdb" ] && [ -s "$arbeit/menue/SPRACH_TABELLE.DEU" ] || fehler "the menu's starter made no folder"

apt-get remove -y -o DPkg::Lock::Timeout=300 "$paket"
! installiert || fehler "$paket still installed"
[ ! -e /usr/bin/Vovazidurarad ] || fehler "/usr/bin/Vovazidurarad left behind"
echo "PASS: $deb installed, a festival created and opened, removed"
