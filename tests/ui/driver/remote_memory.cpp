/*
 * Opens another process with the rights to allocate, read and write its memory, commits one block
 * there, and frees the block and closes the handle in the destructor. Write and Read check the
 * range against the block's size before copying across processes.
 */
#include "driver/remote_memory.h"

#include <stdexcept>

#include "driver/window_query.h"

namespace ui {

RemoteMemory::RemoteMemory(DWORD process_id, std::size_t size) : size_(size) {
  process_ = OpenProcess(
      PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_QUERY_INFORMATION, FALSE,
      process_id);
  if (!process_) throw std::runtime_error("cannot open the window's process");
  address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (!address_) {
    // A throwing constructor runs no destructor, so the handle is closed here.
    CloseHandle(process_);
    throw std::runtime_error("cannot borrow memory in the window's process");
  }
}

RemoteMemory::RemoteMemory(HWND window, std::size_t size) : RemoteMemory(ProcessOf(window), size) {}

RemoteMemory::~RemoteMemory() {
  // After Abandon the block stays allocated in the other process; only the handle is closed.
  if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
  CloseHandle(process_);
}

void RemoteMemory::Write(std::size_t offset, const void* data, std::size_t size) {
  // A 16-byte block refuses offset 8 with size 16, since 24 exceeds 16.
  if (!address_ || offset + size > size_ ||
      !WriteProcessMemory(process_, address(offset), data, size, nullptr)) {
    throw std::runtime_error("cannot write into the window's process");
  }
}

void RemoteMemory::Read(std::size_t offset, void* data, std::size_t size) const {
  if (!address_ || offset + size > size_ ||
      !ReadProcessMemory(process_, address(offset), data, size, nullptr)) {
    throw std::runtime_error("cannot read from the window's process");
  }
}

LRESULT SendOrThrow(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  DWORD_PTR result = 0;
  // A hung program makes this fail at once; otherwise the wait lasts at most 5000 ms.
  if (!SendMessageTimeoutW(window, msg, wparam, lparam, SMTO_ABORTIFHUNG, 5000, &result)) {
    throw std::runtime_error("the window does not answer");
  }
  return static_cast<LRESULT>(result);
}

}  // namespace ui
