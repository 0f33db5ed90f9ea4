/*
 * Reads and writes whole files through C stdio, turning each failure into a FileError whose
 * message names the action, the file and, when errno was set, the system's reason. A unique_ptr
 * with FileCloser closes the stream on every exit path.
 */
#include "document/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

#include "document/xml_parser.h"

namespace document {

FileError::FileError(std::string file_name, const std::string& action, const std::string& detail)
    : std::runtime_error("cannot " + action + " \"" + file_name + "\"" +
                         (detail.empty() ? "" : ": " + detail)),
      file_name_(std::move(file_name)) {}

namespace detail {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Empty when errno is 0, which is why each caller clears errno before fopen.
std::string SystemReason() { return errno != 0 ? std::strerror(errno) : ""; }

}  // namespace

std::string ReadWholeFile(const std::string& file_name) {
  errno = 0;
  File file(std::fopen(file_name.c_str(), "rb"));
  if (!file) throw FileError(file_name, "open", SystemReason());
  std::string bytes;
  try {
    // Room for the whole file at once when its size can be told, so that a
    // large document is not held twice while the buffer grows.
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
      const long size = std::ftell(file.get());
      if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
      // When seeking fails the size is unknown, and the buffer simply grows as chunks arrive.
      std::rewind(file.get());
    }
    char chunk[1 << 16];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.append(chunk, got);
  } catch (const std::bad_alloc&) {
    throw FileError(file_name, "hold in memory", "");
  } catch (const std::length_error&) {
    throw FileError(file_name, "hold in memory", "");
  }
  // fread returning 0 means either end of file or an error; ferror tells them apart.
  if (std::ferror(file.get())) throw FileError(file_name, "read", SystemReason());
  return bytes;
}

void WriteWholeFile(const std::string& file_name, const std::string& bytes) {
  errno = 0;
  File file(std::fopen(file_name.c_str(), "wb"));
  if (!file) throw FileError(file_name, "create", SystemReason());
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
    throw FileError(file_name, "write", SystemReason());
  }
  // release hands the stream to fclose so that FileCloser does not close it again, and a failing
  // close, where buffered data is written out, is reported as a write failure.
  if (std::fclose(file.release()) != 0) throw FileError(file_name, "write", SystemReason());
}

}  // namespace detail

}  // namespace document
