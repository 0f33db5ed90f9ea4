// autorun-check: the command-line view of menu documents and media.
//
//   autorun-check --tree FILE   the parser's tree of FILE as JSON
//
// Exit status: 0 done, 1 the document has a syntax error, 2 the file cannot
// be read or the arguments are wrong (message on standard error).
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "document/xml_parser.h"
#include "tools/tree_json.h"

namespace {

constexpr int kDone = 0;
constexpr int kSyntaxError = 1;
constexpr int kCannotRun = 2;

void PrintLine(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

int TreeMode(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: autorun-check --tree FILE\n");
    return kCannotRun;
  }
  document::clsXMLParser parser;
  try {
    parser.Parse(args[0]);
  } catch (const document::ParseError& e) {
    PrintLine(check::ParseErrorJson(e));
    return kSyntaxError;
  }
  PrintLine(check::TreeJson(parser));
  return kDone;
}

struct Mode {
  const char* option;
  int (*run)(const std::vector<std::string>& args);
};

constexpr Mode kModes[] = {
    {"--tree", TreeMode},
};

int Usage() {
  std::fprintf(stderr, "usage: autorun-check --tree FILE\n");
  return kCannotRun;
}

int Run(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string option = argv[1];
  for (const Mode& mode : kModes) {
    if (option == mode.option) return mode.run(std::vector<std::string>(argv + 2, argv + argc));
  }
  return Usage();
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // UTF-8 bytes go out as they are, without LF becoming CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  try {
    const int status = Run(argc, argv);
    if (std::fflush(stdout) != 0) {
      std::fprintf(stderr, "autorun-check: cannot write the output\n");
      return kCannotRun;
    }
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "autorun-check: %s\n", e.what());
    return kCannotRun;
  }
}
