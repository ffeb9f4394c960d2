#!/usr/bin/env bash
# Installs what the suite needs from Debian's packages; quick when all is there.
set -euo pipefail

PACKAGES=(
  cmake g++ make ccache
  qt6-base-dev libqt6sql6-ibase libqt6sql6-mysql mariadb-server
  firebird3.0-server-core libfbclient2 firebird-dev
  firebird3.0-server firebird3.0-utils  # the office server and its tools (isql-fb, gbak, nbackup)
  libzint-dev libbenchmark-dev
  poppler-utils zbar-tools
  qt6-httpserver-dev qt6-websockets-dev  # the results server Anzeigetafel (its package lacks the WebSockets dependency)
  zlib1g-dev  # its pages sent compressed
  chromium  # its pages tested in a real browser, headless
  fonts-liberation2  # Arial, Times New Roman and Courier New with the same widths
  qt6-translations-l10n  # Qt's own dialogs in German, French and Italian
  xvfb openbox x11-utils  # the desk tests' own X server, window manager and xprop
  pandoc  # the handbook from Markdown to HTML (chromium prints it to PDF)
  dpkg-dev desktop-file-utils  # the Debian package: its library dependencies, its menu entries checked
)

missing=()
for package in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
