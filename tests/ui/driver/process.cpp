#include "driver/process.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace ui {

namespace {

// Environment variable names compare ignoring case on Windows.
struct NoCase {
  bool operator()(const std::wstring& a, const std::wstring& b) const {
    return _wcsicmp(a.c_str(), b.c_str()) < 0;
  }
};

// This process's environment with `changes` applied, as a block for CreateProcessW.
std::wstring EnvironmentBlock(
    const std::vector<std::pair<std::wstring, std::optional<std::wstring>>>& changes) {
  std::map<std::wstring, std::wstring, NoCase> variables;
  // Entries such as "=C:=C:\\dir" (current folders per drive) start with "=".
  std::vector<std::wstring> hidden;
  wchar_t* block = GetEnvironmentStringsW();
  for (const wchar_t* entry = block; entry && *entry; entry += wcslen(entry) + 1) {
    const std::wstring text = entry;
    const std::size_t equals = text.find(L'=', 1);
    if (text[0] == L'=' || equals == std::wstring::npos) {
      hidden.push_back(text);
    } else {
      variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
  }
  if (block) FreeEnvironmentStringsW(block);
  for (const auto& [name, value] : changes) {
    if (value) {
      variables[name] = *value;
    } else {
      variables.erase(name);
    }
  }
  std::wstring result;
  for (const auto& text : hidden) result += text + L'\0';
  for (const auto& [name, value] : variables) result += name + L'=' + value + L'\0';
  result += L'\0';
  return result;
}

std::wstring FolderOf(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"\\/");
  return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator);
}

}  // namespace

Process Process::Start(const std::wstring& executable, const StartOptions& options) {
  std::wstring command = L"\"" + executable + L"\"";
  if (!options.arguments.empty()) command += L" " + options.arguments;
  std::wstring environment;
  if (!options.environment.empty()) environment = EnvironmentBlock(options.environment);
  const std::wstring folder = options.folder.empty() ? FolderOf(executable) : options.folder;

  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info = {};
  // No handles inherited: the program must not hold the test runner's pipes.
  if (!CreateProcessW(executable.c_str(), command.data(), nullptr, nullptr, FALSE,
                      environment.empty() ? 0 : CREATE_UNICODE_ENVIRONMENT,
                      environment.empty() ? nullptr : environment.data(),
                      folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
    throw std::runtime_error("cannot start the program (error " + std::to_string(GetLastError()) +
                             ")");
  }
  CloseHandle(info.hThread);
  Process process;
  process.handle_ = info.hProcess;
  process.id_ = info.dwProcessId;
  return process;
}

Process::Process(Process&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), id_(std::exchange(other.id_, 0)) {}

Process& Process::operator=(Process&& other) noexcept {
  if (this != &other) {
    Kill();
    if (handle_) CloseHandle(handle_);
    handle_ = std::exchange(other.handle_, nullptr);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

Process::~Process() {
  Kill();
  if (handle_) CloseHandle(handle_);
}

bool Process::Running() const { return handle_ && WaitForSingleObject(handle_, 0) == WAIT_TIMEOUT; }

bool Process::WaitForExit(Timeout timeout) const {
  return handle_ &&
         WaitForSingleObject(handle_, static_cast<DWORD>(timeout.count())) == WAIT_OBJECT_0;
}

std::optional<DWORD> Process::ExitCode() const {
  DWORD code = 0;
  if (!handle_ || Running() || !GetExitCodeProcess(handle_, &code)) return std::nullopt;
  return code;
}

void Process::Kill() {
  if (!Running()) return;
  TerminateProcess(handle_, 255);
  WaitForSingleObject(handle_, 5000);
}

}  // namespace ui
