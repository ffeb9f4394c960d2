#!/usr/bin/env bash
# Builds the handbook: the chapters of each language (handbuch/LANG/NAME.md, in
# the order of kapitel.txt) to HTML pages with their pictures, and one PDF per
# language through a headless browser. Every picture a chapter names must be
# listed in gemacht.txt of the picture program's run of this build, else
# nothing is built.
#   baue.sh SOURCE_FOLDER PICTURE_FOLDER TARGET_FOLDER
set -euo pipefail
quelle=$(cd "$1" && pwd)
bilder=$(realpath -m "$2")
ziel=$(realpath -m "$3")
gemacht="$bilder/gemacht.txt"
if [ ! -f "$gemacht" ]; then
  echo "handbuch: $gemacht fehlt, das Bilderprogramm tst_handbuchbilder ist nicht gelaufen" >&2
  exit 1
fi

sprachen=()
for ordner in "$quelle"/*/; do
  [ -f "$ordner/index.md" ] && sprachen+=("$(basename "$ordner")")
done

# The chapters of a language that exist, in the handbook's order.
kapitel_von() {
  while read -r name; do
    [ -z "$name" ] || [ ! -f "$quelle/$1/$name.md" ] || echo "$name"
  done <"$quelle/kapitel.txt"
}

# The pictures a chapter names: ![text](bilder/NAME.png).
bilder_von() {
  grep -o '](bilder/[^)]*)' "$1" | sed 's|^](bilder/||; s|)$||' || true
}

fehlt=0
for sprache in "${sprachen[@]}"; do
  for name in $(kapitel_von "$sprache"); do
    for bild in $(bilder_von "$quelle/$sprache/$name.md"); do
      if ! grep -qxF "$sprache/$bild" "$gemacht"; then
        echo "handbuch: $sprache/$name.md zeigt bilder/$bild, das dieser Build nicht gemacht hat" >&2
        fehlt=1
      fi
    done
  done
done
[ "$fehlt" -eq 0 ] || exit 1

rm -rf "$ziel"
mkdir -p "$ziel"
for sprache in "${sprachen[@]}"; do
  aus="$ziel/$sprache"
  mkdir -p "$aus/bilder"
  cp "$quelle/handbuch.css" "$aus/"
  mapfile -t kapitel < <(kapitel_von "$sprache")
  # The table of contents beside every page: each chapter's first heading.
  navigation="$aus/.navigation.html"
  {
    echo '<nav class="kapitel"><ul>'
    for name in "${kapitel[@]}"; do
      titel=$(sed -n 's/^# //p' "$quelle/$sprache/$name.md" | head -n 1)
      echo "<li><a href=\"$name.html\">$titel</a></li>"
    done
    echo '</ul></nav>'
  } >"$navigation"
  for name in "${kapitel[@]}"; do
    md="$quelle/$sprache/$name.md"
    for bild in $(bilder_von "$md"); do
      cp "$bilder/$sprache/$bild" "$aus/bilder/"
    done
    titel=$(sed -n 's/^# //p' "$md" | head -n 1)
    pandoc "$md" --from markdown --to html5 --standalone --lua-filter "$quelle/links.lua" \
      --metadata lang="$sprache" --metadata pagetitle="$titel" --css handbuch.css \
      --include-before-body "$navigation" --output "$aus/$name.html"
  done
  # One document of all chapters for paper, printed to PDF by the browser.
  druck="$aus/handbuch-druck.html"
  (cd "$quelle/$sprache" && pandoc "${kapitel[@]/%/.md}" --from markdown --to html5 --standalone \
    --lua-filter "$quelle/links.lua" --metadata lang="$sprache" \
    --metadata pagetitle="$(sed -n 's/^# //p' index.md | head -n 1)" --css handbuch.css --output "$druck")
  chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer --print-to-pdf="$aus/handbuch.pdf" \
    "file://$druck" 2>/dev/null
  rm -f "$navigation" "$druck"
  [ -s "$aus/handbuch.pdf" ] || { echo "handbuch: $aus/handbuch.pdf wurde nicht erstellt" >&2; exit 1; }
done
echo "Handbuch in $ziel: ${sprachen[*]}"
