#include "creator/win/menu_writer.h"

#include <windows.h>

#include "creator/menu_document.h"
#include "creator/texts.h"
#include "document/decimal_text.h"
#include "win32/atomic_file.h"
#include "win32/program_files.h"
#include "win32/text.h"

namespace creator {

bool WriteMenuDocument(const std::wstring& root_directory, const tDocConfig& config, Lists& lists,
                       WizardHost& host) {
  const HWND owner = host.Window();
  // The separator is added whatever the root ends with ("E:\\AutoRun.xml"
  // is a path Windows takes).
  const std::wstring path = root_directory + L"\\" + texts::kMenuFileName;

  // What cannot be written is said before anything is asked or touched.
  const MenuDocument document = BuildMenuDocument(config, lists.store(), win::WideToAnsi);
  if (document.refusal) {
    MessageBoxW(owner, document.refusal->message.c_str(), texts::kMenuUnwritableCaption,
                MB_OK | MB_ICONEXCLAMATION);
    return false;
  }

  if (win::FileExists(path)) {
    const std::wstring question = texts::kReplaceMenuStart + root_directory + texts::kReplaceEnd;
    if (MessageBoxW(owner, question.c_str(), texts::kReplaceCaption, MB_YESNO | MB_ICONQUESTION) !=
        IDYES) {
      return false;
    }
  }

  // The new file takes the old one's place only once it is whole.
  if (const DWORD error = win::ReplaceFileAtomically(path, document.bytes)) {
    const std::wstring caption = texts::kErrorCaption + document::DecimalText(error);
    MessageBoxW(owner, win::ErrorDescription(error).c_str(), caption.c_str(), MB_OK);
    return false;
  }
  if (!win::FileExists(path)) return false;

  std::wstring saved =
      texts::kMenuSavedStart + root_directory + L"\\" + texts::kMenuFileName + L"\"";
  if (document.encoding == ::document::TextEncoding::kUtf8) saved += texts::kMenuSavedUtf8;
  MessageBoxW(owner, saved.c_str(), texts::kMenuSavedCaption, MB_OK | MB_ICONINFORMATION);
  lists.Saved();
  host.TurnToAutorunPage();
  return true;
}

}  // namespace creator
