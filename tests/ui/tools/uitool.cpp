// uitool.exe: the UI test driver from the command line, for scripts.
//
//   uitool wait-window --class C [--title T] [--timeout MS]
//       waits for a visible top-level window; prints its handle, its rectangle
//       on the screen (left top right bottom) and its title; exit 1 on timeout
//   uitool close --class C [--title T] [--timeout MS]
//       closes every such window (WM_CLOSE) and waits until they are gone
//   uitool time-start --class C [--field-text T] [--repeat N] [--timeout MS]
//                     -- PROGRAM [ARGUMENT...]
//       N times: starts PROGRAM, measures until its window of class C is
//       visible, with --field-text until a visible text box of that window
//       holds T, and until the program first waits for input with nothing
//       left to do, closes it; prints each time (and the program's peak
//       working set by then) and the median of the first in milliseconds
//
// --out FILE writes what would be printed into FILE instead, followed by a
// last line "exit N": a program started inside a Wine desktop has no console.
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "document/utf8.h"
#include "driver/driver.h"

namespace {

FILE* out = stdout;
FILE* err = stderr;

void Print(FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vfprintf(stream, format, args);
  va_end(args);
  std::fflush(stream);
}

int Usage() {
  std::fprintf(stderr,
               "usage: uitool wait-window|close --class C [--title T] [--timeout MS]\n"
               "       uitool time-start --class C [--field-text T] [--repeat N] [--timeout MS]\n"
               "                         -- PROGRAM [ARGUMENT...]\n");
  return 2;
}

struct Options {
  std::map<std::wstring, std::wstring> named;
  std::wstring program;
  std::wstring arguments;  // as they go on its command line
  ui::Timeout timeout{ui::kWait};
  ui::WindowQuery query() const {
    ui::WindowQuery q;
    q.class_name = named.count(L"--class") ? named.at(L"--class") : L"";
    q.title = named.count(L"--title") ? named.at(L"--title") : L"";
    q.visible_only = true;
    return q;
  }
};

bool Parse(int argc, wchar_t** argv, Options* options) {
  for (int i = 2; i < argc; ++i) {
    const std::wstring arg = argv[i];
    if (arg == L"--") {
      if (i + 1 >= argc) return false;
      options->program = argv[i + 1];
      for (int a = i + 2; a < argc; ++a) {
        if (!options->arguments.empty()) options->arguments += L" ";
        options->arguments += L"\"" + std::wstring(argv[a]) + L"\"";
      }
      return true;
    }
    if (arg.rfind(L"--", 0) != 0 || i + 1 >= argc) return false;
    options->named[arg] = argv[++i];
  }
  if (options->named.count(L"--timeout")) {
    options->timeout = ui::Timeout(_wtoi(options->named[L"--timeout"].c_str()));
  }
  return options->named.count(L"--class") || options->named.count(L"--title");
}

int WaitWindow(const Options& options) {
  HWND window = ui::WaitForWindow(options.query(), options.timeout);
  if (!window) {
    Print(err, "no such window within %lld ms\n", static_cast<long long>(options.timeout.count()));
    return 1;
  }
  const RECT r = ui::RectIn(window, nullptr);
  std::string title;
  document::WideToUtf8(ui::WindowText(window), &title);
  Print(out, "%p %ld %ld %ld %ld %s\n", static_cast<void*>(window), r.left, r.top, r.right,
        r.bottom, title.c_str());
  return 0;
}

int Close(const Options& options) {
  const auto windows = ui::FindTopWindows(options.query());
  for (HWND window : windows) ui::PostClose(window);
  for (HWND window : windows) {
    if (!ui::WaitForWindowGone(window, options.timeout)) {
      Print(err, "a window did not close within %lld ms\n",
            static_cast<long long>(options.timeout.count()));
      return 1;
    }
  }
  Print(out, "closed %u\n", static_cast<unsigned>(windows.size()));
  return 0;
}

struct FieldSearch {
  const std::wstring* text;
  bool found;
};

BOOL CALLBACK CheckField(HWND child, LPARAM data) {
  auto* search = reinterpret_cast<FieldSearch*>(data);
  if (!IsWindowVisible(child) || _wcsicmp(ui::ClassName(child).c_str(), L"Edit") != 0) return TRUE;
  search->found = ui::WindowText(child) == *search->text;
  return !search->found;
}

// Whether a visible text box of `window` holds `text`. Only text boxes are
// asked, each a message to the program measured.
bool FieldShows(HWND window, const std::wstring& text) {
  FieldSearch search{&text, false};
  EnumChildWindows(window, &CheckField, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

int TimeStart(const Options& options) {
  if (options.program.empty()) return Usage();
  const int repeat =
      options.named.count(L"--repeat") ? _wtoi(options.named.at(L"--repeat").c_str()) : 5;
  std::vector<double> times;
  for (int i = 0; i < repeat; ++i) {
    const auto start = std::chrono::steady_clock::now();
    ui::StartOptions start_options;
    start_options.arguments = options.arguments;
    ui::Process process = ui::Process::Start(options.program, start_options);
    ui::WindowQuery query = options.query();
    query.process_id = process.id();
    HWND window = nullptr;
    ui::WaitUntil([&] { return (window = ui::WaitForWindow(query, ui::Timeout(0))) != nullptr; },
                  options.timeout, ui::Timeout(1));
    const auto shown = std::chrono::steady_clock::now();
    if (!window) {
      Print(err, "run %d: no window within %lld ms\n", i + 1,
            static_cast<long long>(options.timeout.count()));
      return 1;
    }
    times.push_back(std::chrono::duration<double, std::milli>(shown - start).count());
    char filled_text[64] = "";
    if (options.named.count(L"--field-text")) {
      const std::wstring& wanted = options.named.at(L"--field-text");
      if (!ui::WaitUntil([&] { return FieldShows(window, wanted); }, options.timeout,
                         ui::Timeout(2))) {
        Print(err, "run %d: no text box showed the text within %lld ms\n", i + 1,
              static_cast<long long>(options.timeout.count()));
        return 1;
      }
      std::snprintf(
          filled_text, sizeof(filled_text), ", filled %.1f ms",
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
    // Shown is not yet painted: the program is done starting once it first
    // waits for input with nothing left in its queue.
    const DWORD waited =
        WaitForInputIdle(process.handle(), static_cast<DWORD>(options.timeout.count()));
    const auto idle = std::chrono::steady_clock::now();
    char idle_text[64] = "";
    if (waited == 0) {
      std::snprintf(idle_text, sizeof(idle_text), ", idle %.1f ms",
                    std::chrono::duration<double, std::milli>(idle - start).count());
    }
    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof(memory);
    if (GetProcessMemoryInfo(process.handle(), &memory, sizeof(memory))) {
      Print(out, "run %d: %.1f ms%s%s, peak working set %lu KB\n", i + 1, times.back(), filled_text,
            idle_text, static_cast<unsigned long>(memory.PeakWorkingSetSize / 1024));
    } else {
      Print(out, "run %d: %.1f ms%s%s\n", i + 1, times.back(), filled_text, idle_text);
    }
    ui::PostClose(window);
    if (!process.WaitForExit(options.timeout)) {
      Print(err, "run %d: the program did not end after closing\n", i + 1);
      return 1;
    }
  }
  std::sort(times.begin(), times.end());
  const std::size_t n = times.size();
  const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
  Print(out, "median: %.1f ms\n", median);
  return 0;
}

int Run(const std::wstring& command, const Options& options) {
  try {
    if (command == L"wait-window") return WaitWindow(options);
    if (command == L"close") return Close(options);
    if (command == L"time-start") return TimeStart(options);
  } catch (const std::exception& e) {
    Print(err, "uitool: %s\n", e.what());
    return 1;
  }
  return Usage();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return Usage();
  const std::wstring command = argv[1];
  Options options;
  if (!Parse(argc, argv, &options)) return Usage();
  if (!options.named.count(L"--out")) return Run(command, options);
  // Written whole at the end, so a reader that sees the file sees all of it.
  const std::wstring path = options.named[L"--out"];
  const std::wstring partial = path + L".part";
  out = err = _wfopen(partial.c_str(), L"w");
  if (!out) return 2;
  const int status = Run(command, options);
  Print(out, "exit %d\n", status);
  std::fclose(out);
  return MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) ? status : 2;
}
