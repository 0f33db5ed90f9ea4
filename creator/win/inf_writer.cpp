/*
 * Writes AutoRun.inf into the root directory. If the file already exists, the author must first
 * answer Yes to a replace question. The header is built from this program's own version strings
 * and the local time, and the file text is encoded before it is swapped in with one atomic
 * replace. After a successful write, the save button is disabled and the file is checked for.
 * Failures show the system's error description with a step number.
 */
#include "creator/win/inf_writer.h"

#include "creator/texts.h"
#include "creator/version_string.h"
#include "creator/win/init_main.h"
#include "document/decimal_text.h"
#include "win32/atomic_file.h"
#include "win32/program_files.h"
#include "win32/text.h"

namespace creator {

namespace {

// The steps an error message names.
enum Step : int { kStepWrite = 2, kStepCheck = 12 };

// For example, a write failing with error 5 shows the description, a line break and "2", under the
// error caption followed by "5".
void ShowError(HWND owner, DWORD error, Step step) {
  const std::wstring text =
      win::ErrorDescription(error) + L"\r\n" + document::DecimalText(static_cast<int>(step));
  const std::wstring caption = texts::kErrorCaption + document::DecimalText(error);
  MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK);
}

std::wstring FormatWith(int(WINAPI* format)(LCID, DWORD, const SYSTEMTIME*, LPCWSTR, LPWSTR, int),
                        DWORD flags, const SYSTEMTIME& moment) {
  // If the formatted text needs more than 128 characters, the format function returns 0, which
  // gives "" rather than a cut-off text.
  wchar_t buffer[128] = {};
  const int length = format(LOCALE_USER_DEFAULT, flags, &moment, nullptr, buffer, 128);
  return length > 0 ? std::wstring(buffer) : std::wstring();
}

}  // namespace

bool IsArchiveOnlyFile(const std::wstring& path) {
  // The test is for equality, so any extra bit such as read-only fails it, and so does
  // INVALID_FILE_ATTRIBUTES.
  return win::FileExists(path) && GetFileAttributesW(path.c_str()) == FILE_ATTRIBUTE_ARCHIVE;
}

std::wstring GeneralDate(const SYSTEMTIME& moment) {
  std::wstring text = FormatWith(&GetDateFormatW, DATE_SHORTDATE, moment);
  // At 00:00:00 only the short date is written; at 00:00:01 the time is added.
  if (moment.wHour || moment.wMinute || moment.wSecond) {
    text += L" " + FormatWith(&GetTimeFormatW, 0, moment);
  }
  return text;
}

bool WriteAutorunInfo(HWND owner, HWND save_button, const std::wstring& root,
                      const AutorunInfo& info, const std::vector<std::wstring>& replaced_lines) {
  const std::wstring target = AutorunInfoPath(root);
  if (win::FileExists(target)) {
    const std::wstring question = InfReplaceQuestion(root, info.kept, replaced_lines);
    // Any answer but Yes returns before anything is written.
    if (MessageBoxW(owner, question.c_str(), texts::kReplaceCaption, MB_YESNO | MB_ICONQUESTION) !=
        IDYES) {
      return false;
    }
  }

  SYSTEMTIME now = {};
  GetLocalTime(&now);
  // ReadVersionStrings sizes its result to the number of keys, so indices 0 and 1 exist even
  // without version information; they are then "".
  const std::vector<std::wstring> version =
      ReadVersionStrings(win::ExecutablePath(), {kFileDescription, kFileVersion});
  const InfHeader header = {version[0], version[1], GeneralDate(now)};
  const bool icon_found = IsArchiveOnlyFile(IconFileUnderRoot(root, info.icon));
  // A "?" in place of a letter would send Windows to the wrong file: what the
  // code page cannot hold is written in UTF-16.
  const InfBytes file =
      AutorunInfoBytes(AutorunInfoText(info, header, icon_found), win::WideToAnsi);

  const DWORD error = win::ReplaceFileAtomically(target, file.bytes);
  // Returning here leaves the save button enabled, so the author can try again.
  if (error != ERROR_SUCCESS) {
    ShowError(owner, error, kStepWrite);
    return false;
  }
  EnableWindow(save_button, FALSE);
  if (!win::FileExists(target)) {
    ShowError(owner, ERROR_FILE_NOT_FOUND, kStepCheck);
    return false;
  }
  std::wstring saved = texts::kInfSavedStart + target + L"\"";
  // The note about UTF-16 is added only when the encoder had to fall back to UTF-16.
  if (file.utf16) saved += texts::kInfSavedUtf16;
  MessageBoxW(owner, saved.c_str(), texts::kInfSavedCaption, MB_OK | MB_ICONINFORMATION);
  return true;
}

}  // namespace creator
