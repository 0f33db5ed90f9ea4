#!/usr/bin/env bash
# Lays out the demo medium in DIR: the menu document AutoRun.xml as the creator
# writes it (kept beside this script and checked against the creator's writer
# by the tests), the programs, documents and folders its items name, and their
# pictures in the five formats the launcher shows (made here with ImageMagick).
# The launcher, once built, goes beside it as AutoRun.exe; autorun-check DIR
# then reports no message and no problem.
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 DIR" >&2
  exit 2
fi
HERE=$(cd "$(dirname "$0")" && pwd)
DIR=$1
mkdir -p "$DIR/programas/editor" "$DIR/programas/calculadora" "$DIR/programas/visor" \
  "$DIR/documentos/extras" "$DIR/utilidades" "$DIR/imagenes"

cp "$HERE/AutoRun.xml" "$DIR/AutoRun.xml"

# Placeholder programs and documents, as Windows text (CR LF, Windows-1252).
crlf() { printf '%s\r\n' "$@"; }
program() {  # file, what it installs
  crlf '@echo off' "echo Instalando $2 %*..." 'pause' >"$1"
}
program "$DIR/programas/editor/instalar.bat" "el editor de textos"
program "$DIR/programas/calculadora/instalar.bat" "la calculadora"
program "$DIR/programas/visor/instalar.bat" "el visor de fotos"
crlf '@echo off' 'echo Configurando las utilidades %*...' 'pause' >"$DIR/utilidades/configurar.bat"
crlf 'Utilidades del disco de demostraci'$'\xf3''n.' >"$DIR/utilidades/leame.txt"
crlf 'Manual de usuario' '=================' '' \
  'Elija un elemento del men'$'\xfa'' y pulse su bot'$'\xf3''n.' >"$DIR/documentos/manual.txt"
crlf 'L'$'\xe9''ame' '=====' '' 'Cierre los dem'$'\xe1''s programas antes de instalar.' \
  >"$DIR/documentos/leame.txt"
crlf 'Material adicional del disco.' >"$DIR/documentos/extras/leame.txt"

# Pictures of 48 x 48 pixels, the size the item box asks for. PNG, GIF and ICO
# keep a transparent ground; BMP has none and takes the boxes' body colour. No
# dates in PNG files, so that laying the medium out again gives the same bytes.
convert=(convert -define png:exclude-chunk=date,time)
img=$DIR/imagenes
"${convert[@]}" -size 48x48 xc:none -fill white -stroke '#2F5597' -strokewidth 2 \
  -draw 'roundrectangle 8,3 40,44 4,4' -stroke '#5B9BD5' \
  -draw 'line 14,14 34,14' -draw 'line 14,21 34,21' -draw 'line 14,28 34,28' \
  -draw 'line 14,35 27,35' PNG32:"$img/editor.png"
"${convert[@]}" -size 48x48 xc:none -fill '#595959' -draw 'roundrectangle 7,2 41,45 5,5' \
  -fill '#C6E0B4' -draw 'rectangle 12,7 36,16' -fill '#F2F2F2' \
  -draw 'rectangle 12,21 18,27' -draw 'rectangle 21,21 27,27' -draw 'rectangle 30,21 36,27' \
  -draw 'rectangle 12,31 18,37' -draw 'rectangle 21,31 27,37' -fill '#F4B183' \
  -draw 'rectangle 30,31 36,40' "$img/calculadora.gif"
"${convert[@]}" -size 48x48 gradient:'#9DC3E6'-'#DEEBF7' -fill '#70AD47' \
  -draw 'ellipse 14,48 26,16 0,360' -fill '#548235' -draw 'ellipse 38,48 22,12 0,360' \
  -fill '#FFD966' -draw 'circle 35,12 35,6' -quality 90 "$img/visor.jpg"
"${convert[@]}" -size 48x48 xc:'#9DBDE8' -fill '#C00000' -draw 'roundrectangle 9,4 39,44 3,3' \
  -fill '#F2F2F2' -draw 'rectangle 34,7 38,41' -fill '#FFFFFF' -draw 'rectangle 14,12 30,18' \
  -type TrueColor BMP3:"$img/manual.bmp"
"${convert[@]}" -size 48x48 xc:none -fill '#FFC000' -stroke '#BF9000' -strokewidth 2 \
  -draw 'circle 24,24 24,3' -stroke none -fill '#7F6000' -draw 'circle 24,13 24,9' \
  -draw 'roundrectangle 21,19 27,38 2,2' PNG32:"$img/leame48.png"
"${convert[@]}" "$img/leame48.png" -resize 16x16 PNG32:"$img/leame16.png"
# Frames in BMP form rather than PNG, which every icon reader takes.
"${convert[@]}" "$img/leame16.png" "$img/leame48.png" -define icon:format=bmp "$img/leame.ico"
rm -f "$img/leame16.png" "$img/leame48.png"
"${convert[@]}" -size 48x48 xc:none -fill '#ED7D31' -stroke '#843C0C' -strokewidth 2 \
  -draw 'polygon 24,3 29,12 40,10 37,21 45,28 35,32 34,43 24,38 14,43 13,32 3,28 11,21 8,10 19,12' \
  -fill '#FBE5D6' -draw 'circle 24,24 24,17' PNG32:"$img/herramientas.png"
