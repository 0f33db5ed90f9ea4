// The tests' documents in the Latin-1 part of Windows-1252 (as the demo and
// most fixtures are), saved again as a text editor saves UTF-8.
#pragma once

#include <string>

#include "document/utf8.h"

namespace test_text {

inline std::string Latin1ToUtf8(const std::string& bytes) {
  std::string out;
  for (char c : bytes) document::AppendUtf8(static_cast<unsigned char>(c), &out);
  return out;
}

}  // namespace test_text
