// Work on a thread of its own while the test's thread sits in a modal loop (a
// dialog, a message box, a drag) that the work answers or watches. Threads
// come from Windows: the programs' compiler has no std::thread.
//
//   ui::Background answer([] { ... ui::AnswerMessageBox(...); });
//   ShowTheBox();        // returns once the work has answered
//   answer.Join();       // the destructor joins as well
//
//   ui::BackgroundValue<bool> typed([] { ...; return true; });
//   EXPECT_TRUE(typed.Get());
//
// An exception that ends the work (a control the driver could not reach, say)
// ends the test program at once with its text: the test's thread is most
// likely waiting in the modal loop that the work was to answer.
#pragma once

#include <windows.h>

#include <functional>
#include <utility>

namespace ui {

class Background {
 public:
  explicit Background(std::function<void()> work);
  ~Background() { Join(); }
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;

  // Waits until the work has ended; at once when it already has.
  void Join();

 private:
  static DWORD WINAPI Run(void* self);

  std::function<void()> work_;
  HANDLE thread_ = nullptr;
};

// Background work with a result, taken once it has ended.
template <typename T>
class BackgroundValue {
 public:
  explicit BackgroundValue(std::function<T()> work)
      : thread_([this, work = std::move(work)] { value_ = work(); }) {}

  T Get() {
    thread_.Join();
    return std::move(value_);
  }

 private:
  T value_{};
  Background thread_;  // after value_: the work may write it as soon as it starts
};

}  // namespace ui
