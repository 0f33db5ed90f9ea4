#include "driver/probe_run.h"

#include <stdexcept>
#include <string>

#include "driver/files.h"
#include "driver/remote_memory.h"
#include "driver/wait.h"

namespace ui {

namespace {

// The probe in this process, loaded once: it gives the offset of the
// measuring function within the module, which is the same wherever the
// module is loaded, and measures this process's own controls.
struct LocalProbe {
  HMODULE module = nullptr;
  LPTHREAD_START_ROUTINE measure = nullptr;
};

// An exported function that is a thread procedure (through the untyped
// function pointer, which converts to any other without a warning).
LPTHREAD_START_ROUTINE AsThread(FARPROC function) {
  return reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void (*)()>(function));
}

const std::wstring& ProbePath() {
  static const std::wstring path = WindowsPath(SIGHT_PROBE_DLL);
  return path;
}

const LocalProbe& Local() {
  static const LocalProbe probe = [] {
    LocalProbe loaded;
    loaded.module = LoadLibraryW(ProbePath().c_str());
    if (loaded.module) {
      loaded.measure = AsThread(GetProcAddress(loaded.module, kProbeFunction));
    }
    return loaded;
  }();
  if (!probe.measure) throw std::runtime_error("cannot load the measuring probe");
  return probe;
}

// Runs `start(parameter)` on a new thread of `process` and answers its exit
// code; false when it did not end within the bound.
bool RunThread(HANDLE process, LPTHREAD_START_ROUTINE start, void* parameter, DWORD* exit_code) {
  HANDLE thread = CreateRemoteThread(process, nullptr, 0, start, parameter, 0, nullptr);
  if (!thread) throw std::runtime_error("cannot start a thread in the window's process");
  const bool ended =
      WaitForSingleObject(thread, static_cast<DWORD>(kWait.count())) == WAIT_OBJECT_0;
  if (ended) GetExitCodeThread(thread, exit_code);
  CloseHandle(thread);
  return ended;
}

LPTHREAD_START_ROUTINE Kernel32(const char* function) {
  // kernel32 lies at the same address in every process of a session, so
  // its functions can be started in another process by their address here.
  return AsThread(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), function));
}

// Loads the probe into another process; answers the module there.
HMODULE LoadInto(HANDLE process, DWORD process_id) {
  const std::wstring& path = ProbePath();
  const std::size_t size = (path.size() + 1) * sizeof(wchar_t);
  RemoteMemory memory(process_id, size);
  memory.Write(0, path.c_str(), size);
  DWORD module = 0;
  if (!RunThread(process, Kernel32("LoadLibraryW"), memory.address(), &module)) {
    memory.Abandon();
    throw std::runtime_error("the program did not load the measuring probe in time");
  }
  if (!module) throw std::runtime_error("the program cannot load the measuring probe");
  // The module's handle is its address, which a thread's exit code holds
  // whole in a 32-bit process.
  return reinterpret_cast<HMODULE>(static_cast<UINT_PTR>(module));
}

}  // namespace

ProbeRun::ProbeRun(DWORD process_id) : process_id_(process_id) {
  Local();
  if (process_id == GetCurrentProcessId()) return;
  process_ = OpenProcess(PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION | PROCESS_VM_OPERATION |
                             PROCESS_VM_READ | PROCESS_VM_WRITE | SYNCHRONIZE,
                         FALSE, process_id);
  if (!process_) throw std::runtime_error("cannot open the window's process");
  try {
    remote_module_ = LoadInto(process_, process_id);
  } catch (...) {
    CloseHandle(process_);
    throw;
  }
}

ProbeRun::~ProbeRun() {
  if (!process_) return;
  // After a measurement given up on, the program may still be in the probe:
  // it stays loaded then. So it does when it cannot be unloaded, which
  // harms nothing but a module's count in a program the test ends anyway.
  if (!given_up_) {
    try {
      DWORD freed = 0;
      RunThread(process_, Kernel32("FreeLibrary"), remote_module_, &freed);
    } catch (const std::runtime_error&) {
    }
  }
  CloseHandle(process_);
}

void ProbeRun::Measure(std::vector<char>& batch) {
  if (!process_) {
    Local().measure(batch.data());
    return;
  }
  RemoteMemory memory(process_id_, batch.size());
  memory.Write(0, batch.data(), batch.size());
  const LocalProbe& local = Local();
  const auto offset =
      reinterpret_cast<const char*>(local.measure) - reinterpret_cast<const char*>(local.module);
  const auto start =
      reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<char*>(remote_module_) + offset);
  DWORD measured = 0;
  if (!RunThread(process_, start, memory.address(), &measured)) {
    memory.Abandon();
    given_up_ = true;
    throw std::runtime_error("the program did not measure its controls in time");
  }
  memory.Read(0, batch.data(), batch.size());
}

}  // namespace ui
