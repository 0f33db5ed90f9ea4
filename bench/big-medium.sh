# Sourced by the benchmarks that open a large medium. `write_big_document FILE`
# writes a menu document of 20 categories of 40 items, as the creator writes
# it: window "Banco", text "Veinte categorías", no pictures.
write_big_document() {
  {
    printf '<?xml version="1.0"?>\r\n<AutoRun>\r\n\t<Config>\r\n'
    printf '\t\t<Window Name="Banco" BackColor="8000000F" />\r\n'
    printf '\t\t<Text ForeColor="000000">Veinte categor\xedas</Text>\r\n'
    printf '\t\t<ItemBox UpperColor="E0E0E0" BottomColor="FFFFFF" TextColor="808080" BorderColor="E0E0E0" />\r\n'
    printf '\t\t<TabStripBold>True</TabStripBold>\r\n\t</Config>\r\n\t<Tabs>\r\n'
    for c in $(seq 1 20); do
      printf '\t\t<Category Caption="Categor\xeda %d">\r\n' "$c"
      for i in $(seq 1 40); do
        printf '\t\t\t<Item>\r\n\t\t\t\t<Name>Programa %d.%d</Name>\r\n' "$c" "$i"
        printf '\t\t\t\t<SetUpInstaller Param="/S">p%d\\setup.exe</SetUpInstaller>\r\n' "$i"
        printf '\t\t\t\t<Imagen></Imagen>\r\n\t\t\t\t<KeyGen Param="">www.example.org</KeyGen>\r\n'
        printf '\t\t\t\t<description>Primera l\xednea\r\n\t\t\t\t\t\tsegunda l\xednea</description>\r\n'
        printf '\t\t\t</Item>\r\n'
      done
      printf '\t\t</Category>\r\n'
    done
    printf '\t</Tabs>\r\n</AutoRun>\r\n'
  } >"$1"
}

# The window title the document gives: the creator shows it in its first
# field once it has opened the medium.
BIG_DOCUMENT_TITLE=Banco
