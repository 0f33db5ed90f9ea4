// The demo medium's menu document is kept as bytes (demo/AutoRun.xml); this
// checks that they are exactly what the creator's writer makes of the demo's
// model, so that the demo shows the launcher a real creator document.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "document/menu_writer.h"

namespace {

using document::MenuCategory;
using document::MenuItem;

// Sets the four texts every demo item has. Buttons, parameters and KeyGen keep MenuItem's defaults
// unless they are set afterwards.
MenuItem Item(std::string title, std::string installer, std::string image,
              std::string description) {
  MenuItem item;
  item.Title = std::move(title);
  item.Installer = std::move(installer);
  item.Imagen = std::move(image);
  item.Description = std::move(description);
  return item;
}

// Texts are Windows-1252 bytes, as the creator holds them.
document::MenuDocumentBytes DemoDocument() {
  // Values are given as the document's texts, so colours are hex strings and the last field is the
  // text True rather than a bool.
  const document::tDocConfig config = {
      "Men\xFA de Inicio de Demostraci\xF3n",
      "8000000F",
      "800000",
      "Bienvenido al disco de demostraci\xF3n.\r\nElija un programa de la lista.",
      "F8E9DC",
      "E8BD9D",
      "603A1F",
      "C89C7A",
      "True",
  };

  // The items use different mixes of button captions, parameters, minimize flags and KeyGen
  // targets: an address with and without a scheme, a folder and a script. Their images span five
  // picture formats.
  MenuItem editor =
      Item("Editor de textos", "programas\\editor\\instalar.bat", "imagenes\\editor.png",
           "Un editor sencillo para notas y listas.\r\n"
           "Se instala en la carpeta de programas.");
  editor.KeyGen = "http://www.example.com/editor";
  editor.KeyGenBtnCaption = " Sitio Web ";
  editor.KeyGenBtnMinimize = true;

  MenuItem calculator = Item("Calculadora", "programas\\calculadora\\instalar.bat",
                             "imagenes\\calculadora.gif", "Calculadora con memoria & historial.");
  calculator.Param1 = "/silencioso";
  calculator.InstallerBtnCaption = " Ejecutar ";
  calculator.InstallerBtnMinimize = true;

  MenuItem viewer = Item("Visor de fotos", "programas\\visor\\instalar.bat", "imagenes\\visor.jpg",
                         "Muestra fotos y dibujos.\r\nAdmite PNG, GIF, JPEG y BMP.\r\n"
                         "Incluye una presentaci\xF3n a pantalla completa.");
  viewer.KeyGen = "www.example.org/visor";
  viewer.KeyGenBtnCaption = " Ayuda ";

  MenuItem manual = Item("Manual de usuario", "documentos\\manual.txt", "imagenes\\manual.bmp",
                         "El manual completo del disco.\r\nIncluye una gu\xED"
                         "a r\xE1"
                         "pida.");
  manual.InstallerBtnCaption = " Abrir ";
  manual.KeyGen = "documentos\\extras";
  manual.KeyGenBtnCaption = " Carpeta ";

  // \x61 is written as a separate escape so the hex escape after \xE9 does not swallow the next
  // letter; the last category's name does the same.
  MenuItem readme = Item("L\xE9\x61me", "documentos\\leame.txt", "imagenes\\leame.ico",
                         "Lo que conviene saber antes de instalar.");
  readme.InstallerBtnCaption = " Leer ";

  MenuItem tools = Item("Herramientas", "utilidades", "imagenes\\herramientas.png",
                        "Abre la carpeta de utilidades del disco.");
  tools.InstallerBtnCaption = " Explorar ";
  tools.KeyGen = "utilidades\\configurar.bat";
  tools.Param2 = "/auto";
  tools.KeyGenBtnCaption = " Configurar ";

  // The last category has no items, so the writer is also given an empty tab.
  const std::vector<MenuCategory> categories = {
      {"Programas", {editor, calculator, viewer}},
      {"Documentos", {manual, readme}},
      {"Utilidades", {tools}},
      {"Vac\xED\x61", {}},
  };
  return document::WriteMenuDocumentBytes(config, categories);
}

TEST(DemoDocument, IsWhatTheCreatorWrites) {
  const document::MenuDocumentBytes written = DemoDocument();
  // The streamed message is built only when the assertion fails, so refusal is dereferenced only
  // when it is set.
  ASSERT_FALSE(written.refusal) << written.refusal->message;

  std::ifstream in(DEMO_DOCUMENT, std::ios::binary);
  std::ostringstream kept;
  // rdbuf is streamed only when the file opened; otherwise kept stays empty.
  if (in) kept << in.rdbuf();
  // Both a missing file and differing bytes fail the test. Either way the writer's bytes are saved
  // to DEMO_DOCUMENT_EXPECTED so they can be copied over the kept file.
  if (!in || kept.str() != written.bytes) {
    std::ofstream(DEMO_DOCUMENT_EXPECTED, std::ios::binary) << written.bytes;
    FAIL() << DEMO_DOCUMENT << " differs from what the writer makes of the demo; the writer's "
           << "bytes are in " << DEMO_DOCUMENT_EXPECTED
           << " (copy them over the demo's when the change is meant)";
  }
}

}  // namespace
