#include "driver/background.h"

#include <cstdlib>

namespace ui {

Background::Background(std::function<void()> work) : work_(std::move(work)) {
  thread_ = CreateThread(nullptr, 0, &Background::Run, this, 0, nullptr);
  // A test that cannot start its helper would wait for an answer for ever.
  if (!thread_) std::abort();
}

void Background::Join() {
  if (!thread_) return;
  WaitForSingleObject(thread_, INFINITE);
  CloseHandle(thread_);
  thread_ = nullptr;
}

DWORD WINAPI Background::Run(void* self) {
  static_cast<Background*>(self)->work_();
  return 0;
}

}  // namespace ui
