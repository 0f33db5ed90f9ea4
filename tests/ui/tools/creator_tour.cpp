// creator-tour.exe: walks a running creator through its four pages and its
// preview for a script that takes a picture of each: at every stop it writes
// FOLDER\NAME.ready and waits (bounded) for the script's FOLDER\NAME.done.
//
//   creator-tour FOLDER
//
// The stops, in order: page-0 (title and text filled in), page-1, preview
// (the item-box preview open beside the wizard), page-2 (two categories with
// their items), page-3 (label, program, its icon and a context-menu entry),
// findings (both files saved into the creator's root directory, which holds
// none of the items' files, and "Comprobar" pressed). Then the creator is
// closed. It writes what happened into FOLDER\tour.txt,
// ending with a line "exit N": inside a Wine desktop it has no console.
#include <windows.h>

#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "creator/texts.h"
#include "creator/win/autorun_page.h"
#include "creator/win/inf_entry_dialog.h"
#include "creator/win/item_form.h"
#include "creator/win/lists_page.h"
#include "document/utf8.h"
#include "driver/driver.h"

namespace {

namespace texts = creator::texts;

constexpr wchar_t kWizardClass[] = L"FablinoWizard";
constexpr wchar_t kPageClass[] = L"FablinoPage";
constexpr int kBtnSave = 202;
constexpr int kBtnBack = 203;
constexpr int kBtnOK = 204;
constexpr int kBtnCheck = 206;
constexpr ui::Timeout kStopWait{60000};

FILE* report = nullptr;

void Say(const std::wstring& line) {
  if (!report) return;
  std::string utf8;
  document::WideToUtf8(line, &utf8);
  std::fprintf(report, "%s\n", utf8.c_str());
  std::fflush(report);
}

// Back in its loop, and painted: painting follows the messages.
void Settle(HWND window) {
  ui::Settle(window);
  Sleep(300);
}

bool Stop(const std::wstring& folder, const std::wstring& name) {
  const std::wstring ready = folder + L"\\" + name + L".ready";
  const std::wstring done = folder + L"\\" + name + L".done";
  if (!ui::WriteFileBytes(ready, "")) return false;
  const bool taken = ui::WaitForFile(done, kStopWait);
  Say(name + (taken ? L": taken" : L": no picture within 60 s"));
  return taken;
}

// The first controls of a class inside the page that shows.
HWND InShownPage(HWND wizard, const wchar_t* class_name, int nth) {
  HWND page = nullptr;
  for (const ui::Control& c : ui::ListControls(wizard)) {
    if (c.class_name == kPageClass && c.visible) page = c.hwnd;
    if (page && c.class_name == class_name && IsChild(page, c.hwnd) && nth-- == 0) return c.hwnd;
  }
  return nullptr;
}

// The page panel that shows.
HWND ShownPage(HWND wizard) {
  for (const ui::Control& c : ui::ListControls(wizard)) {
    if (c.class_name == kPageClass && c.visible) return c.hwnd;
  }
  return nullptr;
}

void Next(HWND wizard, DWORD process) {
  const HWND before = ShownPage(wizard);
  ui::ClickButton(GetDlgItem(wizard, kBtnOK));
  // An empty field on page 0 is questioned: leave it empty.
  ui::WaitUntil([&] { return ShownPage(wizard) != before || ui::FindMessageBox(process); },
                ui::kWait);
  while (auto box = ui::FindMessageBox(process)) {
    Say(L"question: " + box->caption + L", answered Yes");
    if (!ui::AnswerMessageBox(*box, L"Yes")) break;
    ui::WaitForWindowGone(box->hwnd, ui::kWait);
    ui::WaitUntil([&] { return ShownPage(wizard) != before || ui::FindMessageBox(process); },
                  ui::kWait);
  }
  Settle(wizard);
}

// Presses `button`, once the page has enabled it, and fills the modal dialog
// titled `caption` that it opens: each (id, text) pair typed, then OK (`ok`).
// False when the dialog did not come or go.
bool FillDialog(HWND button, DWORD process, const std::wstring& caption,
                const std::vector<std::pair<int, std::wstring>>& fields, int ok = IDOK) {
  ui::WaitUntil([button] { return ui::WhyUnreachable(button).empty(); }, ui::kWait);
  ui::ClickButton(button);
  HWND dialog = ui::WaitForDialog(process, caption, ui::kWait);
  if (!dialog) {
    Say(L"no dialog " + caption);
    return false;
  }
  for (const auto& [id, text] : fields) ui::SetEditText(GetDlgItem(dialog, id), text);
  ui::ClickButton(GetDlgItem(dialog, ok));
  return ui::WaitForWindowGone(dialog, ui::kWait);
}

// Page 2 as an author leaves it: two categories, each with items.
void FillLists(HWND page, DWORD process) {
  using creator::ItemForm;
  using creator::ListsPage;
  struct Item {
    const wchar_t* title;
    const wchar_t* path;
    const wchar_t* image;
  };
  const struct {
    const wchar_t* category;
    std::vector<Item> items;
  } menu[] = {
      {L"Programas",
       {{L"Editor de textos", L"programas\\editor\\instalar.exe", L""},
        {L"Calculadora", L"programas\\calculadora\\instalar.exe", L"imagenes\\calculadora.png"}}},
      {L"Documentos", {{L"Manual", L"C:\\Documentos\\manual.pdf", L""}}},
  };
  for (const auto& category : menu) {
    if (!FillDialog(GetDlgItem(page, ListsPage::kBtnAddCat), process, texts::kAddCategoryTitle,
                    {{100, category.category}})) {
      return;
    }
    for (const Item& item : category.items) {
      const std::wstring caption =
          std::wstring(texts::kAddItemCaption) + L"\"" + category.category + L"\"";
      std::vector<std::pair<int, std::wstring>> fields = {
          {ItemForm::kTextBox + 0, item.title},
          {ItemForm::kTextBox + 1, item.path},
          {ItemForm::kTextBox + 6, L"Se instala desde el disco."}};
      if (*item.image) fields.push_back({ItemForm::kTextBox + 5, item.image});
      if (!FillDialog(GetDlgItem(page, ListsPage::kBtnAddItem), process, caption, fields,
                      ItemForm::kBtnOK)) {
        return;
      }
    }
  }
  ui::ClickListBoxEntry(GetDlgItem(page, ListsPage::kCatList), 0);
}

// Page 3 as an author leaves it: label, program, and one entry.
void FillAutorun(HWND page, DWORD process) {
  using creator::AutorunPage;
  using creator::INFMnuItem;
  ui::SetEditText(GetDlgItem(page, AutorunPage::kTextBoxInflbl), L"MI DISCO");
  ui::SetEditText(GetDlgItem(page, AutorunPage::kTextBoxInf), L"AutoRun.exe");
  ui::SetEditText(GetDlgItem(page, AutorunPage::kTextBoxInfIco), L"AutoRun.exe,0");
  FillDialog(GetDlgItem(page, AutorunPage::kBtnInfAdd), process, texts::kAddEntryCaption,
             {{INFMnuItem::kTextBox, L"Léame"}, {INFMnuItem::kComandtxt, L"docs\\leame.txt"}});
}

int Tour(const std::wstring& folder) {
  HWND wizard = ui::WaitForWindow({kWizardClass, L"", 0, true}, ui::Timeout(60000));
  if (!wizard) {
    Say(L"no wizard within 60 s");
    return 1;
  }
  const DWORD process = ui::ProcessOf(wizard);
  Settle(wizard);

  if (HWND title = InShownPage(wizard, L"Edit", 0)) {
    ui::SetEditText(title, L"Menú de Inicio de ejemplo");
  }
  if (HWND text = InShownPage(wizard, L"Edit", 1)) {
    ui::SetEditText(text, L"Bienvenido. Elija un programa para instalarlo.");
  }
  Settle(wizard);
  if (!Stop(folder, L"page-0")) return 1;

  Next(wizard, process);
  if (!Stop(folder, L"page-1")) return 1;

  if (auto button = ui::FindControl(wizard, L"Button", texts::kPreviewButton)) {
    ui::ClickButton(button->hwnd);
    if (HWND preview = ui::WaitForWindow({L"", texts::kPreviewCaption, process, true}, ui::kWait)) {
      Settle(preview);
      if (!Stop(folder, L"preview")) return 1;
      ui::PostClose(preview);
      ui::WaitForWindowGone(preview, ui::kWait);
    } else {
      Say(L"the preview did not open");
      ui::WriteFileBytes(folder + L"\\preview.skipped", "");
    }
  } else {
    Say(L"no preview button on page 1");
    ui::WriteFileBytes(folder + L"\\preview.skipped", "");
  }

  Next(wizard, process);
  FillLists(ShownPage(wizard), process);
  Settle(wizard);
  if (!Stop(folder, L"page-2")) return 1;
  Next(wizard, process);
  FillAutorun(ShownPage(wizard), process);
  Settle(wizard);
  if (!Stop(folder, L"page-3")) return 1;

  // Back to the lists to save the menu; the wizard turns to page 3 itself,
  // where a field typed again enables "AutoRun".
  ui::ClickButton(GetDlgItem(wizard, kBtnBack));
  Settle(wizard);
  for (const wchar_t* step : {L"menu", L"autorun"}) {
    if (std::wstring(step) == L"autorun") {
      ui::SetEditText(ui::ControlById(wizard, creator::AutorunPage::kTextBoxInflbl), L"MI DISCO");
      Settle(wizard);
    }
    ui::ClickButton(GetDlgItem(wizard, kBtnSave));
    auto saved = ui::WaitForMessageBox(process, ui::kWait);
    if (!saved) {
      Say(std::wstring(L"no message after saving the ") + step);
      return 1;
    }
    Say(L"saved: " + saved->caption);
    ui::AnswerMessageBox(*saved, L"OK");
    ui::WaitForWindowGone(saved->hwnd, ui::kWait);
    Settle(wizard);
  }
  ui::ClickButton(GetDlgItem(wizard, kBtnCheck));
  HWND findings = ui::WaitForDialog(process, texts::kFindingsCaption, ui::kWait);
  if (!findings) {
    Say(L"no findings window");
    return 1;
  }
  Settle(findings);
  if (!Stop(folder, L"findings")) return 1;
  ui::ClickButton(GetDlgItem(findings, IDCANCEL));
  ui::WaitForWindowGone(findings, ui::kWait);

  ui::PostClose(wizard);
  return ui::WaitForWindowGone(wizard, ui::kWait) ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: creator-tour FOLDER\n");
    return 2;
  }
  const std::wstring folder = argv[1];
  report = _wfopen((folder + L"\\tour.txt").c_str(), L"w");
  int code = 1;
  try {
    code = Tour(folder);
  } catch (const std::exception& e) {
    // A control the driver could not reach, say: named in the report.
    const std::string what = e.what();
    Say(L"failed: " + std::wstring(what.begin(), what.end()));
  } catch (...) {
    Say(L"failed");
  }
  Say(L"exit " + std::to_wstring(code));
  if (report) std::fclose(report);
  return code;
}
