#!/usr/bin/env bash
# Lays out the smallest medium the launcher accepts in DIR: a menu document as
# the creator writes it (one category, one item; Windows-1252, CR LF). Used by
# ./build.sh run and the start-up benchmark when there is no demo medium.
set -euo pipefail
dir=${1:?usage: make-minimal-medium.sh DIR}
mkdir -p "$dir"
printf '%s\r\n' \
  '<?xml version="1.0"?>' \
  '<AutoRun>' \
  $'\t<Config>' \
  $'\t\t<Window Name="Men\xfa de prueba" BackColor="8000000F" />' \
  $'\t\t<Text ForeColor="000000">Un medio de prueba</Text>' \
  $'\t\t<ItemBox UpperColor="808080" BottomColor="000000" TextColor="C0C0C0" BorderColor="C0C0C0" />' \
  $'\t\t<TabStripBold>True</TabStripBold>' \
  $'\t</Config>' \
  $'\t<Tabs>' \
  $'\t\t<Category Caption="Juegos">' \
  $'\t\t\t<Item>' \
  $'\t\t\t\t<Name>Uno</Name>' \
  $'\t\t\t\t<SetUpInstaller Param="">uno\\setup.exe</SetUpInstaller>' \
  $'\t\t\t\t<Imagen></Imagen>' \
  $'\t\t\t\t<KeyGen Param=""></KeyGen>' \
  $'\t\t\t\t<description>Primero</description>' \
  $'\t\t\t</Item>' \
  $'\t\t</Category>' \
  $'\t</Tabs>' \
  '</AutoRun>' >"$dir/AutoRun.xml"
