#include "itembox/win/file_icon.h"

#include <shellapi.h>

#include <algorithm>
#include <vector>

#include "win32/window.h"

namespace itembox {

win::OwnedIcon AssociatedIcon(const std::wstring& path) {
  // The call may write the icon's source path into the buffer.
  std::vector<wchar_t> buffer(std::max<std::size_t>(MAX_PATH, path.size() + 1), L'\0');
  std::copy(path.begin(), path.end(), buffer.begin());
  WORD index = 0;
  return win::OwnedIcon(ExtractAssociatedIconW(win::Instance(), buffer.data(), &index));
}

}  // namespace itembox
