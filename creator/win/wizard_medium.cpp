// The wizard's "Comprobar" and "Probar": the medium checked as it is saved in
// the root directory, with the checker that autorun-check prints, and the
// launcher started on it.
#include <optional>
#include <string>

#include "creator/colour_text.h"
#include "creator/menu_document.h"
#include "creator/opened_menu.h"
#include "creator/texts.h"
#include "creator/win/findings_window.h"
#include "creator/win/medium_trial.h"
#include "creator/win/root_directory.h"
#include "creator/win/root_folder.h"
#include "creator/win/wizard.h"
#include "tools/medium_check.h"
#include "tools/utf8.h"
#include "win32/text.h"

namespace creator {

namespace {

void Tell(HWND owner, const std::wstring& text) {
  MessageBoxW(owner, text.c_str(), texts::kAppTitle, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

Init::Contents Init::Now() {
  tDocConfig config = config_;
  page0_.Capture(config);
  if (page1_.hwnd()) {
    page1_.Capture(config);
  } else {
    // Untouched: the colours it will show when made.
    const auto start = [](ColourRow row) { return SampleText(row, StartColour(row)); };
    config.UpperColor = start(ColourRow::kBoxUpper);
    config.BottomColor = start(ColourRow::kBoxBack);
    config.BoxTextColor = start(ColourRow::kBoxText);
    config.BorderColor = start(ColourRow::kBoxBorder);
  }
  const CategoryStore none;
  const MenuDocument menu =
      BuildMenuDocument(config, page2_.hwnd() ? page2_.Store() : none, win::WideToAnsi);
  Contents contents;
  contents.menu = menu.refusal ? check::WideToUtf8(menu.refusal->message) : menu.bytes;
  contents.inf = AutorunInfoText(page3_.hwnd() ? page3_.Info() : AutorunInfo{}, InfHeader{}, false);
  return contents;
}

void Init::OnCheck() {
  const std::wstring root = RootDirectory();
  if (FileKindAt(root) != check::FileKind::kFolder) {
    Tell(hwnd(), FillText(texts::kCannotCheck, {root, texts::kNoRootFolder}));
    return;
  }
  // The launcher the creator writes for: AutoRun.exe, reading AutoRun.xml.
  const RootFolder folder(root);
  const auto checked =
      check::CheckMedium({&folder, check::WideToUtf8(texts::kLauncherFileName),
                          texts::kLauncherBaseName, check::WideToUtf8(texts::kMenuFileName)});
  if (const auto* unreadable = std::get_if<std::string>(&checked)) {
    Tell(hwnd(), FillText(texts::kCannotCheck,
                          {root, FillText(texts::kUnreadable, {check::Utf8ToWide(*unreadable)})}));
    return;
  }
  const Contents now = Now();
  const bool unsaved = now.menu != saved_.menu || now.inf != saved_.inf;
  FindingsWindow window(
      DescribeCheck(std::get<check::MediumReport>(checked), root, unsaved),
      [this](const FindingRow& row, HWND owner) { return OpenFoundItem(row, owner); });
  window.ShowModal(hwnd());
}

void Init::OnTry() { TryMedium(hwnd(), RootDirectory()); }

bool Init::OpenFoundItem(const FindingRow& row, HWND owner) {
  const auto holds = [&] {
    return Page2().Holds(row.category, row.item, row.category_name, row.item_title);
  };
  if (!holds()) {
    // The wizard takes the saved menu, as when a medium is opened for
    // editing, unless that would lose what it holds.
    if (MenuUnsaved()) {
      MessageBoxW(owner,
                  FillText(texts::kItemNotInWizard, {row.item_title, row.category_name}).c_str(),
                  texts::kAppTitle, MB_OK | MB_ICONINFORMATION);
      return false;
    }
    const auto bytes = RootFolder(RootDirectory()).Read({check::WideToUtf8(texts::kMenuFileName)});
    if (!bytes) return false;
    OpenedMenu opened = OpenMenu(*bytes, win::ToWide);
    // Opening sets the save button for the lists, where it keeps that state
    // until page 2; as the autorun file's, it stays as it was.
    const bool save_enabled = IsWindowEnabled(btn_save_) != FALSE;
    config_ = opened.config;
    Open(opened.config, std::move(opened.store));
    WizardState state = state_;
    state.save.enabled = RoleOf(state.save_caption) == SaveRole::kAutorunInfo
                             ? save_enabled
                             : IsWindowEnabled(btn_save_) != FALSE;
    // After a save the lists page was out of reach: it is where the mended
    // menu is saved again.
    Apply(BackToListsAfterSave(state, Page2().HasCategoriesAndItems()));
    if (!holds()) return false;
  }
  return Page2().EditItemAt(row.category, row.item, owner);
}

}  // namespace creator
