#include "driver/background.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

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
  try {
    static_cast<Background*>(self)->work_();
  } catch (const std::exception& e) {
    // The test's thread is most likely in the modal loop this work was to
    // answer, and would wait there until its time is up: end the test program
    // now, saying why.
    std::fprintf(stderr, "background work of a test failed: %s\n", e.what());
    std::fflush(stderr);
    std::abort();
  }
  return 0;
}

}  // namespace ui
