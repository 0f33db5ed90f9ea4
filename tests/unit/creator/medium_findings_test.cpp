/*
 * Checks how DescribeCheck turns the checker's MediumReport into Spanish rows for the findings
 * window. Each row gets a weight, what was found, where, why it matters, and the category and item
 * it opens. Report builds a medium with one tab and two boxes. Make builds findings whose message
 * is a recognisable placeholder, so a test can tell a worded row from one that fell back to the
 * checker's words. Launcher messages and the parse error also become rows. The summary counts rows
 * by weight and adds a note when changes are unsaved.
 */
#include "creator/medium_findings.h"

#include <gtest/gtest.h>

#include <sstream>

#include "creator/texts.h"
#include "tools/options.h"

namespace {

using check::Finding;
using check::Part;
using check::Severity;
using creator::FindingWeight;
namespace texts = creator::texts;

// A medium whose menu has one category, " Juegos ", with two items.
check::MediumReport Report(std::vector<Finding> findings) {
  check::MediumReport report;
  check::TabView tab;
  // The caption has surrounding spaces so the tests show that rows name the category trimmed, as
  // "Juegos".
  tab.caption = " Juegos ";
  tab.loaded = true;
  tab.boxes.resize(2);
  tab.boxes[0].title = "Naves";
  tab.boxes[1].title = "Peña";
  report.tabs.push_back(tab);
  report.window = check::WindowView{};
  report.findings = std::move(findings);
  return report;
}

// Fills a Finding. tab and box count from 1 into the report's tabs and boxes: tab 1, box 2 is
// "Peña". A 0 marks a finding outside any category or item.
Finding Make(Severity severity, const char* kind, Part part, int tab, int box,
             std::string subject = {}, std::string found = {}, int line = 0) {
  Finding f;
  f.severity = severity;
  f.kind = kind;
  // A row shows this text only when its kind has no wording of its own, as the last case of the
  // next test checks.
  f.message = std::string("the checker's words for ") + kind;
  f.part = part;
  f.tab = tab;
  f.box = box;
  f.subject = std::move(subject);
  f.found = std::move(found);
  f.line = line;
  return f;
}

// Places count from 1 and may repeat, so "{2} y {1}, {1}" with a and b gives "b y a, a". A number
// past the arguments, a non-number or an unclosed brace stays as written.
TEST(FillText, ReplacesNumberedPlacesAndLeavesOtherBraces) {
  EXPECT_EQ(creator::FillText(L"{2} y {1}, {1}", {L"a", L"b"}), L"b y a, a");
  EXPECT_EQ(creator::FillText(L"{3} {x} {", {L"a"}), L"{3} {x} {");
  EXPECT_EQ(creator::FillText(L"sin nada", {}), L"sin nada");
}

// category and item follow the finding's tab and box, and are 0 for AutoRun.inf, window and
// document findings. place is the short form the list shows, with parts separated by "›".
TEST(MediumFindings, EachFindingSaysWhatWhereAndWhyInSpanish) {
  const struct {
    Finding finding;
    std::wstring weight, what, where, why;
    int category, item;
    std::wstring place;  // as the list shows where
  } cases[] = {
      {Make(Severity::kProblem, "missing", Part::kPrimary, 1, 1, "juegos\\naves.exe"),
       texts::kWeightProblem, L"\"juegos\\naves.exe\" no está en el medio.",
       L"Categoría \"Juegos\", elemento \"Naves\": Ruta de Archivo, Directorio o Url (Botón "
       L"primario)",
       texts::kWhyMissingTarget, 1, 1, L"Juegos › Naves › botón primario"},
      {Make(Severity::kProblem, "absolute-path", Part::kSecondary, 1, 2, "C:\\keygen.exe"),
       texts::kWeightProblem, L"\"C:\\keygen.exe\" es una ruta absoluta.",
       L"Categoría \"Juegos\", elemento \"Peña\": Ruta de Archivo, Directorio o Url (Botón "
       L"secundario)",
       texts::kWhyAbsoluteLauncher, 1, 2, L"Juegos › Peña › botón secundario"},
      {Make(Severity::kProblem, "missing", Part::kImage, 1, 2, "img\\peña.png"),
       texts::kWeightProblem, L"\"img\\peña.png\" no está en el medio.",
       L"Categoría \"Juegos\", elemento \"Peña\": Imagen", texts::kWhyMissingImage, 1, 2,
       L"Juegos › Peña › imagen"},
      {Make(Severity::kNote, "letter-case", Part::kImage, 1, 1, "IMG\\a.png", "img\\a.png"),
       texts::kWeightNote,
       L"\"IMG\\a.png\" está en el medio como \"img\\a.png\": solo cambian mayúsculas y "
       L"minúsculas.",
       L"Categoría \"Juegos\", elemento \"Naves\": Imagen", texts::kWhyLetterCase, 1, 1,
       L"Juegos › Naves › imagen"},
      {Make(Severity::kProblem, "missing", Part::kInfProgram, 0, 0, "setup.exe", "", 5),
       texts::kWeightProblem, L"\"setup.exe\" no está en el medio.",
       L"AutoRun.inf, línea 5: el programa que abre Windows", texts::kWhyNoProgram, 0, 0,
       L"AutoRun.inf, línea 5"},
      {Make(Severity::kProblem, "absolute-path", Part::kInfIcon, 0, 0, "C:\\a.ico", "", 6),
       texts::kWeightProblem, L"\"C:\\a.ico\" es una ruta absoluta.",
       L"AutoRun.inf, línea 6: el icono de la unidad", texts::kWhyAbsoluteWindows, 0, 0,
       L"AutoRun.inf, línea 6"},
      {Make(Severity::kProblem, "is-a-folder", Part::kInfIcon, 0, 0, "iconos", "", 2),
       texts::kWeightProblem, L"\"iconos\" es una carpeta, no un archivo.",
       L"AutoRun.inf, línea 2: el icono de la unidad", texts::kWhyNoIcon, 0, 0,
       L"AutoRun.inf, línea 2"},
      {Make(Severity::kProblem, "unknown-system-colour", Part::kWindow, 0, 0, "ItemBox UpperColor",
            "99"),
       texts::kWeightProblem, L"El color nombra el color del sistema número 99, que no existe.",
       L"AutoRun.xml, ventana principal: Color Superior", texts::kWhyUnknownColour, 0, 0,
       L"Ventana › Color Superior"},
      {Make(Severity::kProblem, "not-utf-8", Part::kDocument, 0, 0, "", "", 7),
       texts::kWeightProblem, L"La línea 7 tiene un byte que no es UTF-8.", L"AutoRun.xml, línea 7",
       texts::kWhyNotUtf8, 0, 0, L"AutoRun.xml, línea 7"},
      {Make(Severity::kNote, "some-new-kind", Part::kDocument, 0, 0), texts::kWeightNote,
       L"the checker's words for some-new-kind", L"AutoRun.xml", L"", 0, 0, L"AutoRun.xml"},
  };
  // The last case is a kind the window does not know: what keeps the checker's message and why is
  // empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.finding.kind);
    // Each case runs alone, with no unsaved changes and no messages, so the report yields exactly
    // one row.
    const creator::FindingsView view = creator::DescribeCheck(Report({c.finding}), L"D:\\m", false);
    ASSERT_EQ(view.rows.size(), 1u);
    const creator::FindingRow& row = view.rows[0];
    EXPECT_EQ(row.weight_text, c.weight);
    EXPECT_EQ(row.what, c.what);
    EXPECT_EQ(row.where, c.where);
    EXPECT_EQ(row.place, c.place);
    EXPECT_EQ(row.why, c.why);
    EXPECT_EQ(row.category, c.category);
    EXPECT_EQ(row.item, c.item);
    // category_name is the trimmed caption only when the row opens a category.
    EXPECT_EQ(row.category_name, c.category ? L"Juegos" : L"");
  }
}

// Every kind the checker names has words of its own in the window.
TEST(MediumFindings, EveryKindTheCheckerNamesIsWordedInSpanish) {
  // Reads the kinds from the checker's help text. It takes everything after "KIND:", removes the
  // parenthesised remarks, turns commas into spaces and splits on whitespace.
  const std::string help = check::kHelp;
  std::string list = help.substr(help.find("KIND:") + 5);
  // Each pass erases from one "(" up to and including the next ")" after it.
  for (std::size_t open; (open = list.find('(')) != std::string::npos;) {
    list.erase(open, list.find(')', open) - open + 1);
  }
  for (char& c : list) {
    if (c == ',') c = ' ';
  }
  std::istringstream kinds(list);
  int count = 0;
  for (std::string kind; kinds >> kind; ++count) {
    SCOPED_TRACE(kind);
    // Every part is tried for each kind, since the wording of a kind can depend on where it was
    // found.
    for (Part part : {Part::kDocument, Part::kPrimary, Part::kSecondary, Part::kImage,
                      Part::kWindow, Part::kInfProgram, Part::kInfIcon}) {
      check::MediumReport report =
          Report({Make(Severity::kProblem, kind.c_str(), part, 1, 1, "a.exe", "b.exe", 3)});
      // A parse error is supplied so that a parse-error kind has a line and column to word.
      report.parse_error = check::ParseErrorView{43, "", 3, 6};
      const creator::FindingRow row = creator::DescribeCheck(report, L"D:\\m", false).rows[0];
      EXPECT_EQ(row.what.find(L"the checker's words"), std::wstring::npos);
      EXPECT_FALSE(row.why.empty());
    }
  }
  // Requiring at least 15 kinds guards against the parse finding too few words, which would let
  // the loop check almost nothing.
  EXPECT_GE(count, 15);
}

// Launcher messages come before the findings. The message text's CR LF becomes a single space, so
// the expected row reads "configuración desde".
TEST(MediumFindings, LauncherMessagesComeFirstWithTheirStep) {
  check::MediumReport report =
      Report({Make(Severity::kProblem, "parse-error", Part::kDocument, 0, 0, "", "", 3)});
  report.parse_error = check::ParseErrorView{43, "", 3, 6};
  report.messages = {
      {check::Step::kLoadConfig, 0, true, "Error Al cargar la configuraci\u00F3n\r\ndesde", ""},
      {check::Step::kLoadItems, 1, false, "Error al cargar la lista de Item.", ""},
  };
  const creator::FindingsView view = creator::DescribeCheck(report, L"D:\\m", false);
  ASSERT_EQ(view.rows.size(), 3u);
  EXPECT_EQ(view.rows[0].weight, FindingWeight::kMessage);
  EXPECT_EQ(view.rows[0].what,
            L"El lanzador muestra el mensaje \"Error Al cargar la configuración desde\".");
  EXPECT_EQ(view.rows[0].where, texts::kWhereStartUp);
  EXPECT_EQ(view.rows[0].why, texts::kWhyMessageConfig);
  EXPECT_EQ(view.rows[1].where, L"Al elegir la categoría \"Juegos\"");
  EXPECT_EQ(view.rows[1].place, view.rows[1].where);
  EXPECT_EQ(view.rows[1].category, 0) << "a message opens no item";
  EXPECT_EQ(view.rows[2].what,
            L"El lanzador no puede leer el documento: se rompe en la línea 3, columna 6 (error "
            L"43).");
  EXPECT_EQ(view.rows[2].where, L"AutoRun.xml, línea 3");
}

// The summary names the folder and counts problems, notes and launcher messages, each in singular
// or plural, joined by "y". With no rows it says there is nothing and that everything named is on
// the medium.
TEST(MediumFindings, TheSummaryCountsOrSaysThereIsNothingAndNamesUnsavedChanges) {
  const Finding problem = Make(Severity::kProblem, "missing", Part::kPrimary, 1, 1, "a.exe");
  const Finding note = Make(Severity::kNote, "letter-case", Part::kPrimary, 1, 2, "B", "b");
  check::MediumReport messages = Report({problem, problem});
  // One launcher message joins the two problems. This case is also the only one with unsaved
  // changes, which appends kFindingsUnsaved after the counts.
  messages.messages = {{check::Step::kLoadItems, 1, true, "x", ""}};
  const struct {
    check::MediumReport report;
    bool unsaved;
    std::wstring summary;
  } cases[] = {
      {Report({}), false,
       L"El medio guardado en \"D:\\m\" (AutoRun.xml y AutoRun.inf), comprobado: nada que "
       L"señalar. El lanzador mostrará el menú sin ningún mensaje, y todo lo que nombran está en "
       L"el medio."},
      {Report({problem}), false,
       L"El medio guardado en \"D:\\m\" (AutoRun.xml y AutoRun.inf), comprobado: 1 problema."},
      {Report({problem, note, note}), false,
       L"El medio guardado en \"D:\\m\" (AutoRun.xml y AutoRun.inf), comprobado: 1 problema y 2 "
       L"avisos."},
      {messages, true,
       L"El medio guardado en \"D:\\m\" (AutoRun.xml y AutoRun.inf), comprobado: 2 problemas y 1 "
       L"mensaje del lanzador." +
           std::wstring(texts::kFindingsUnsaved)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(creator::DescribeCheck(c.report, L"D:\\m", c.unsaved).summary, c.summary);
  }
  const creator::FindingRow row =
      creator::DescribeCheck(Report({problem}), L"D:\\m", false).rows[0];
  // FindingDetail puts the three texts under their labels, separated by CR LF.
  EXPECT_EQ(creator::FindingDetail(row),
            L"Qué: " + row.what + L"\r\nDónde: " + row.where + L"\r\nPor qué importa: " + row.why);
}

}  // namespace
