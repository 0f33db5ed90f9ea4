#include "win32/atomic_file.h"

#include <algorithm>

#include "win32/handles.h"

namespace win {

namespace {

// The folder part of `path`, with its closing separator ("" for a bare name).
std::wstring FolderOf(const std::wstring& path) {
  const auto slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

DWORD WriteAll(HANDLE file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr)) return GetLastError();
    if (written == 0) return ERROR_WRITE_FAULT;
    done += written;
  }
  return FlushFileBuffers(file) ? ERROR_SUCCESS : GetLastError();
}

}  // namespace

DWORD ReplaceFileAtomically(const std::wstring& path, const std::string& bytes) {
  // Windows refuses to move a file over a read-only one; Wine replaces it.
  // Refused here, the two agree and a protected file stays as it is.
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    return ERROR_ACCESS_DENIED;
  }
  std::wstring folder = FolderOf(path);
  // GetTempFileName makes the file, so the name is ours alone.
  wchar_t temp[MAX_PATH + 16] = {};
  if (!GetTempFileNameW(folder.empty() ? L"." : folder.c_str(), L"fab", 0, temp)) {
    return GetLastError();
  }
  DWORD error = ERROR_SUCCESS;
  {
    OwnedFile file(CreateFileW(temp, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    error = file ? WriteAll(file.get(), bytes) : GetLastError();
  }
  if (error == ERROR_SUCCESS &&
      !MoveFileExW(temp, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = GetLastError();
  }
  if (error != ERROR_SUCCESS) DeleteFileW(temp);
  return error;
}

std::wstring ErrorDescription(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring description(text ? text : L"", length);
  if (text) LocalFree(text);
  while (!description.empty() && (description.back() == L'\n' || description.back() == L'\r' ||
                                  description.back() == L' ')) {
    description.pop_back();
  }
  return description;
}

}  // namespace win
