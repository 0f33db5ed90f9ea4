// Memory inside another program, for the messages whose lParam points to a
// buffer (tab and list-view items, rectangles) and for the measuring probe
// (sight.h): a pointer of ours means nothing in another process.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cwchar>
#include <string>

namespace ui {

// A block of memory inside the process that owns a window, freed at the end.
// Throws std::runtime_error when the process cannot be opened, the memory
// cannot be had, or a read or write goes wrong or past the block.
class RemoteMemory {
 public:
  RemoteMemory(DWORD process_id, std::size_t size);
  RemoteMemory(HWND window, std::size_t size);
  RemoteMemory(const RemoteMemory&) = delete;
  RemoteMemory& operator=(const RemoteMemory&) = delete;
  ~RemoteMemory();

  // The block's address in the other process: only to hand over to it.
  char* address(std::size_t offset = 0) const { return static_cast<char*>(address_) + offset; }
  void Write(std::size_t offset, const void* data, std::size_t size);
  void Read(std::size_t offset, void* data, std::size_t size) const;
  // Leaves the block to the other process for good: for when a thread of
  // that process may still write into it after we gave up waiting.
  void Abandon() { address_ = nullptr; }

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
  std::size_t size_ = 0;
};

// SendMessageTimeoutW that does not wait on a program that hangs; throws
// std::runtime_error when the window does not answer.
LRESULT SendOrThrow(HWND window, UINT msg, WPARAM wparam, LPARAM lparam);

// The longest text RemoteText reads.
inline constexpr int kRemoteTextLength = 1024;

// Sends `msg` to `window` with an lParam that points to an `Item` followed by
// a buffer of kRemoteTextLength characters, both inside the window's process;
// `prepare(item, buffer)` fills in the item, `buffer` being the buffer's
// address there. Returns the text the control wrote into the buffer.
template <typename Item, typename Prepare>
std::wstring RemoteText(HWND window, UINT msg, WPARAM wparam, Prepare prepare) {
  RemoteMemory memory(window, sizeof(Item) + kRemoteTextLength * sizeof(wchar_t));
  Item item = {};
  prepare(item, reinterpret_cast<wchar_t*>(memory.address(sizeof(Item))));
  memory.Write(0, &item, sizeof(item));
  const wchar_t nothing = 0;
  memory.Write(sizeof(Item), &nothing, sizeof(nothing));
  SendOrThrow(window, msg, wparam, reinterpret_cast<LPARAM>(memory.address()));
  std::wstring text(kRemoteTextLength, L'\0');
  memory.Read(sizeof(Item), text.data(), kRemoteTextLength * sizeof(wchar_t));
  text.resize(wcsnlen(text.c_str(), kRemoteTextLength));
  return text;
}

}  // namespace ui
