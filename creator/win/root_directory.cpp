/*
 * A function-local static: made at the first call and shared by every caller.
 */
#include "creator/win/root_directory.h"

namespace creator {

std::wstring& RootDirectory() {
  static std::wstring root;
  return root;
}

}  // namespace creator
