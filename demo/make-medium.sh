#!/usr/bin/env bash
# Lays out a demo medium in DIR: the menu document AutoRun.xml, written as the
# creator writes it (Windows-1252, CR LF, TAB indentation), and the programs,
# documents and folders its items name. The launcher, once built, goes beside
# it as AutoRun.exe.
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 DIR" >&2
  exit 2
fi
DIR=$1
mkdir -p "$DIR/programas/editor" "$DIR/programas/calculadora" "$DIR/documentos/extras" \
  "$DIR/imagenes"

T=$'\t'
line() { printf '%s\r\n' "$1"; }  # one line of the document, CR LF ended

# Texts with accents are written as Windows-1252 bytes.
{
  line '<?xml version="1.0"?>'
  line '<AutoRun>'
  line "$T<Config>"
  line "$T$T<Window Name=\"Men"$'\xfa'" de Inicio de Demostraci"$'\xf3'"n\" BackColor=\"8000000F\" />"
  line "$T$T<Text ForeColor=\"000000\">Bienvenido al disco de demostraci"$'\xf3'"n."
  line "$T$T$T$T${T}Elija un programa de la lista.</Text>"
  line "$T$T<ItemBox UpperColor=\"E0E0E0\" BottomColor=\"FFFFFF\" TextColor=\"808080\" BorderColor=\"E0E0E0\" />"
  line "$T$T<TabStripBold>True</TabStripBold>"
  line "$T</Config>"
  line "$T<Tabs>"
  line "$T$T<Category Caption=\"Programas\">"
  line "$T$T$T<Item>"
  line "$T$T$T$T<Name>Editor de textos</Name>"
  line "$T$T$T$T<SetUpInstaller Param=\"\">programas\\editor\\instalar.bat</SetUpInstaller>"
  line "$T$T$T$T<Imagen>imagenes\\editor.png</Imagen>"
  line "$T$T$T$T <KeyGen Param=\"\" Caption=\" Sitio Web \" Minimize=\"True\">http://www.example.com/editor</KeyGen>"
  line "$T$T$T$T<description>Un editor sencillo para notas y listas."
  line "$T$T$T$T$T${T}Se instala en la carpeta de programas.</description>"
  line "$T$T$T</Item>"
  line "$T$T$T<Item>"
  line "$T$T$T$T<Name>Calculadora</Name>"
  line "$T$T$T$T<SetUpInstaller Param=\"/silencioso\" Caption=\" Ejecutar \" Minimize=\"True\">programas\\calculadora\\instalar.bat</SetUpInstaller>"
  line "$T$T$T$T<Imagen>imagenes\\calculadora.png</Imagen>"
  line "$T$T$T$T<KeyGen Param=\"\"></KeyGen>"
  line "$T$T$T$T<description>Calculadora con memoria &amp; historial.</description>"
  line "$T$T$T</Item>"
  line "$T$T</Category>"
  line "$T$T<Category Caption=\"Documentos\">"
  line "$T$T$T<Item>"
  line "$T$T$T$T<Name>Manual de usuario</Name>"
  line "$T$T$T$T<SetUpInstaller Param=\"\" Caption=\" Abrir \">documentos\\manual.txt</SetUpInstaller>"
  line "$T$T$T$T<Imagen></Imagen>"
  line "$T$T$T$T<KeyGen Param=\"\" Caption=\" Carpeta \">documentos\\extras</KeyGen>"
  line "$T$T$T$T<description>El manual completo del disco."
  line "$T$T$T$T$T${T}Incluye una gu"$'\xed'"a r"$'\xe1'"pida.</description>"
  line "$T$T$T</Item>"
  line "$T$T</Category>"
  line "$T$T<Category Caption=\"Vac"$'\xed'"a\">"
  line "$T$T</Category>"
  line "$T</Tabs>"
  line '</AutoRun>'
} >"$DIR/AutoRun.xml"

# Placeholder programs and documents.
printf '@echo off\r\necho Instalando el editor de textos...\r\npause\r\n' \
  >"$DIR/programas/editor/instalar.bat"
printf '@echo off\r\necho Instalando la calculadora %%1...\r\npause\r\n' \
  >"$DIR/programas/calculadora/instalar.bat"
printf 'Manual de usuario\r\n=================\r\n\r\nElija un elemento del men\xfa y pulse su bot\xf3n.\r\n' \
  >"$DIR/documentos/manual.txt"
printf 'Material adicional del disco.\r\n' >"$DIR/documentos/extras/leame.txt"
