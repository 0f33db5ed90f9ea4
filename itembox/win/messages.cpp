/*
 * Keeps one process-wide handler and caption in a function-local static, so they exist whenever
 * they are first used. ShowMessage gives the text to the handler when one is set, and otherwise to
 * a modal box with that caption.
 */
#include "itembox/win/messages.h"

#include <utility>

namespace itembox {

namespace {

struct Messages {
  MessageHandler handler;
  std::wstring caption;
};

Messages& State() {
  static Messages messages;
  return messages;
}

}  // namespace

void SetMessageHandler(MessageHandler handler) { State().handler = std::move(handler); }

void SetMessageCaption(const std::wstring& caption) { State().caption = caption; }

void ShowMessage(HWND owner, const std::wstring& text) {
  if (State().handler) {
    State().handler(owner, text);
    return;
  }
  MessageBoxW(owner, text.c_str(), State().caption.c_str(), MB_OK);
}

std::wstring ErrorDescription(DWORD error) {
  wchar_t* buffer = nullptr;
  // FormatMessageW allocates the buffer itself, so it is released with LocalFree. An unknown error
  // gives length 0 and an empty text.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  // System texts end in a line break, which the loop below strips.
  std::wstring text = length && buffer ? std::wstring(buffer, length) : std::wstring();
  if (buffer) LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r')) text.pop_back();
  return text;
}

}  // namespace itembox
