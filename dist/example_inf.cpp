// example-inf: "AutoRun.inf" for the kit's example medium, made by the
// creator's own writer, so that it holds exactly the lines the creator
// writes for the same page.
//
//   example-inf DESCRIPTION VERSION DATE LABEL PROGRAM ICON
//
// DESCRIPTION and VERSION name the creator in the first comment line, DATE
// stands in the second; LABEL, PROGRAM and ICON are the page's three fields
// (the icon's file must be on the medium: the creator writes the line only
// then). Arguments in UTF-8; the file goes to the standard output in UTF-8,
// to be turned into the ANSI code page by the caller.
#include <cstdio>
#include <string>

#include "creator/autorun_info.h"
#include "tools/utf8.h"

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
  const std::string text = check::WideToUtf8(creator::AutorunInfoText(info, header, true));
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0
             ? 0
             : 1;
}
