#include "creator/win/init_main.h"

#include <commctrl.h>
#include <objbase.h>

#include <vector>

#include "creator/root_path.h"
#include "creator/texts.h"
#include "creator/version_string.h"
#include "creator/win/choosers.h"
#include "creator/win/opening.h"
#include "creator/win/root_directory.h"
#include "creator/win/wizard.h"
#include "win32/handles.h"
#include "win32/program_files.h"
#include "win32/window.h"

namespace creator {

namespace {

// COM for the shell's folder browser, for as long as the creator runs.
class ComApartment {
 public:
  ComApartment() : ok_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment() {
    if (ok_) CoUninitialize();
  }

 private:
  bool ok_;
};

// A multi-line text box takes every key, and for Tab asks its parent to move
// on; its parent is a page, not a dialog, and would not. Tab leaves it here as
// it leaves every other field (Ctrl+Tab still types a tab).
bool TabOutOfMultiLineTextBox(HWND root, const MSG& msg) {
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_TAB || GetKeyState(VK_CONTROL) < 0) {
    return false;
  }
  wchar_t class_name[8] = {};
  GetClassNameW(msg.hwnd, class_name, 8);
  if (lstrcmpiW(class_name, L"Edit") != 0 ||
      !(GetWindowLongW(msg.hwnd, GWL_STYLE) & ES_MULTILINE)) {
    return false;
  }
  HWND next = GetNextDlgTabItem(root, msg.hwnd, GetKeyState(VK_SHIFT) < 0);
  if (next && next != msg.hwnd) {
    SetFocus(next);
    if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
      SendMessageW(next, EM_SETSEL, 0, -1);
    }
  }
  return true;
}

// The wizard and the windows it owns (the preview) are modeless: the
// keyboard's dialog handling (Tab, Alt+mnemonics) comes from here, and so do
// F5 ("Probar") and F7 ("Comprobar") on every page.
int RunMessageLoop(HWND wizard) {
  ACCEL keys[] = {{FVIRTKEY, VK_F5, Init::kBtnTry}, {FVIRTKEY, VK_F7, Init::kBtnCheck}};
  const win::OwnedAccelerators accelerators(CreateAcceleratorTableW(keys, 2));
  MSG msg;
  BOOL got;
  while ((got = GetMessageW(&msg, nullptr, 0, 0)) != 0) {
    if (got == -1) return 1;
    const HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (root && IsWindow(wizard) && (root == wizard || GetWindow(root, GW_OWNER) == wizard) &&
        (TranslateAcceleratorW(wizard, accelerators.get(), &msg) ||
         TabOutOfMultiLineTextBox(root, msg) || IsDialogMessageW(root, &msg))) {
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace

std::wstring CreatorFolder() { return FolderOf(win::ExecutablePath()); }

bool ClassifyDrive(const std::wstring& path) {
  return DriveAcceptedAsRoot(GetDriveTypeW(DriveRootOf(path).c_str()));
}

void SetFormIcon(HWND hwnd, const wchar_t* resource) {
  HWND top = hwnd;
  for (HWND owner = GetWindow(top, GW_OWNER); owner; owner = GetWindow(owner, GW_OWNER)) {
    top = owner;
  }
  const struct {
    WPARAM kind;
    int cx, cy;
  } sizes[] = {{ICON_BIG, SM_CXICON, SM_CYICON}, {ICON_SMALL, SM_CXSMICON, SM_CYSMICON}};
  for (const auto& size : sizes) {
    // Shared: the system keeps the picture for as long as the program runs.
    HANDLE icon = LoadImageW(win::Instance(), resource, IMAGE_ICON, GetSystemMetrics(size.cx),
                             GetSystemMetrics(size.cy), LR_SHARED);
    if (!icon) continue;
    SendMessageW(top, WM_SETICON, size.kind, reinterpret_cast<LPARAM>(icon));
    if (top != hwnd) SendMessageW(hwnd, WM_SETICON, size.kind, reinterpret_cast<LPARAM>(icon));
  }
}

std::wstring ReadVersionString(const std::wstring& file_path, int key) {
  return ReadVersionStrings(file_path, {key}).front();
}

std::vector<std::wstring> ReadVersionStrings(const std::wstring& file_path,
                                             std::initializer_list<int> keys) {
  std::vector<std::wstring> values(keys.size());
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file_path.c_str(), &ignored);
  if (size <= 1) return values;
  std::string block(size, '\0');
  if (!GetFileVersionInfoW(file_path.c_str(), 0, size, block.data())) return values;
  std::size_t i = 0;
  for (const int key : keys) {
    const std::u16string value = FindVersionString(block, key);
    values[i++].assign(value.begin(), value.end());
  }
  return values;
}

int InitMain() {
  // Held until the wizard goes.
  win::OwnedModule shell(LoadLibraryW(L"shell32.dll"));
  const std::wstring own_folder = CreatorFolder();
  const bool own_folder_accepted = ClassifyDrive(own_folder);

  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  ComApartment com;

  // Until the author says otherwise, and whatever happens to the question below.
  RootDirectory() = own_folder;
  // A medium named on the command line is the root directory itself.
  std::wstring missing;
  const std::optional<std::wstring> medium = OpeningFolder(&missing);
  if (medium) RootDirectory() = *medium;

  Init wizard;
  if (!wizard.Create()) return 1;
  SetFormIcon(wizard.hwnd(), L"0");
  // An opened medium fills the pages before the wizard is first painted, so
  // that it shows at once what it opened; what the author is told comes after.
  const std::vector<OpeningNotice> notices =
      medium ? OpenMedium(wizard, *medium) : std::vector<OpeningNotice>();
  wizard.Show();

  if (medium) {
    TellNotices(wizard.hwnd(), notices);
    return RunMessageLoop(wizard.hwnd());
  }
  if (!missing.empty()) TellOpeningPathMissing(wizard.hwnd(), missing);
  if (!own_folder_accepted) {
    const std::wstring chosen = BrowseForFolder(wizard.hwnd(), texts::kRootPrompt);
    if (!chosen.empty()) RootDirectory() = chosen;
  }
  return RunMessageLoop(wizard.hwnd());
}

}  // namespace creator
