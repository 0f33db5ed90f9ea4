// example-inf: "AutoRun.inf" for the kit's example medium, made by the
// creator's own writer, so that it holds exactly the bytes the creator
// writes for the same page on a Windows whose ANSI code page is
// Windows-1252, as the Spanish one is.
//
//   example-inf DESCRIPTION VERSION DATE LABEL PROGRAM ICON >AutoRun.inf
//
// DESCRIPTION and VERSION name the creator in the first comment line, DATE
// stands in the second; LABEL, PROGRAM and ICON are the page's three fields
// (the icon's file must be on the medium: the creator writes the line only
// then). Arguments in UTF-8.
#include <cstdio>
#include <map>
#include <string>

#include "creator/autorun_info.h"
#include "tools/cp1252.h"
#include "tools/utf8.h"

namespace {

// What Windows's conversion to the code page gives: each character as its
// byte, and false when one has none.
bool ToWindows1252(const std::wstring& text, std::string* bytes) {
  std::map<wchar_t, char> byte_of;
  for (int b = 0; b < 256; ++b) {
    const std::wstring c = check::Cp1252ToWide(std::string(1, static_cast<char>(b)));
    if (c.size() == 1) byte_of.emplace(c[0], static_cast<char>(b));
  }
  bytes->clear();
  for (const wchar_t c : text) {
    const auto found = byte_of.find(c);
    if (found == byte_of.end()) return false;
    *bytes += found->second;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fputs("usage: example-inf DESCRIPTION VERSION DATE LABEL PROGRAM ICON\n", stderr);
    return 2;
  }
  const auto wide = [&](int i) { return check::Utf8ToWide(argv[i]); };
  const creator::InfHeader header = {wide(1), wide(2), wide(3)};
  creator::AutorunInfo info;
  info.label = wide(4);
  info.program = wide(5);
  info.icon = wide(6);
  const std::string file =
      creator::AutorunInfoBytes(creator::AutorunInfoText(info, header, true), ToWindows1252).bytes;
  return std::fwrite(file.data(), 1, file.size(), stdout) == file.size() && std::fflush(stdout) == 0
             ? 0
             : 1;
}
