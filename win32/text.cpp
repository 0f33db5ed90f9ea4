/*
 * Converts between file bytes and UTF-16 with MultiByteToWideChar and WideCharToMultiByte. Each
 * conversion makes two calls: the first, with no buffer, asks for the output length, the string is
 * sized to it, and the second converts into it.
 */
#include "win32/text.h"

#include <windows.h>

namespace win {

namespace {

std::wstring MultiByteToWide(UINT code_page, std::string_view bytes) {
  // Empty input returns at once, since the API rejects a zero length, so the sizing call would
  // fail.
  if (bytes.empty()) return {};
  int n =
      MultiByteToWideChar(code_page, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(code_page, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), n);
  return wide;
}

}  // namespace

std::wstring AnsiToWide(std::string_view ansi) { return MultiByteToWide(CP_ACP, ansi); }

std::wstring ToWide(std::string_view bytes, document::TextEncoding encoding) {
  // Any encoding other than kUtf8 is read in the ANSI code page.
  return MultiByteToWide(encoding == document::TextEncoding::kUtf8 ? CP_UTF8 : CP_ACP, bytes);
}

bool WideToAnsi(const std::wstring& wide, std::string* out) {
  out->clear();
  if (wide.empty()) return true;
  // With WC_NO_BEST_FIT_CHARS a character the code page lacks is not swapped for a look-alike: it
  // becomes the default character and sets `lossy`, which the second call sets again over the real
  // output.
  BOOL lossy = FALSE;
  int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(),
                              static_cast<int>(wide.size()), nullptr, 0, nullptr, &lossy);
  out->assign(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                      out->data(), n, nullptr, &lossy);
  return !lossy;
}

}  // namespace win
