// Whole-file reading and writing for the parser, raising FileError. Internal
// to the document library.
#pragma once

#include <string>

namespace document::detail {

std::string ReadWholeFile(const std::string& file_name);
// Replaces the file's contents with `bytes`.
void WriteWholeFile(const std::string& file_name, const std::string& bytes);

}  // namespace document::detail
