// autorun-check: what the launcher would make of a medium, and the parser's
// view of a document. Run with --help for the modes, the exit status and the
// JSON schema.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "document/text_encoding.h"
#include "document/xml_parser.h"
#include "tools/disk_folder.h"
#include "tools/medium_check.h"
#include "tools/medium_location.h"
#include "tools/options.h"
#include "tools/report_json.h"
#include "tools/report_text.h"
#include "tools/tree_json.h"
#include "tools/utf8.h"

namespace {

// Exit status: 0 when nothing is wrong, 1 when the check has findings or the tree mode meets a
// parse error, and 2 when the tool cannot do its work.
constexpr int kClean = 0;
constexpr int kFindings = 1;
constexpr int kCannotRun = 2;

// fwrite sends the bytes as they are, with no format reading and no stop at a zero byte.
void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

int CannotRun(const std::string& why) {
  std::fprintf(stderr, "autorun-check: %s\n", why.c_str());
  return kCannotRun;
}

int TreeMode(const check::Options& options) {
  const auto bytes = check::ReadFileBytes(check::PathFromUtf8(options.path));
  if (!bytes) return CannotRun("cannot read " + options.path);
  const document::DocumentText document = document::ReadDocumentText(*bytes);
  document::clsXMLParser parser;
  try {
    parser.ParseBytes(document.text);
  } catch (const document::ParseError& e) {
    // A rejected document is a result, not a failure: its error goes to stdout as JSON and the
    // status is 1.
    Print(check::ParseErrorJson(e) + "\n");
    return kFindings;
  }
  Print(check::TreeJson(parser, document.encoding) + "\n");
  return kClean;
}

int CheckMode(const check::Options& options) {
  auto located = check::LocateMedium(options.path, options.launcher_name);
  if (auto* why = std::get_if<std::string>(&located)) return CannotRun(*why);
  const check::MediumLocation& medium = std::get<check::MediumLocation>(located);
  const check::DiskFolder folder(medium.folder);
  auto checked =
      check::CheckMedium({&folder, medium.launcher_name, medium.base_name, medium.document_name});
  // Names on the medium are joined under the medium's folder, giving paths a user can open.
  const auto on_disk = [&](const std::string& name_on_medium) {
    return check::PathToUtf8(medium.folder / check::PathFromUtf8(name_on_medium));
  };
  if (auto* unreadable = std::get_if<std::string>(&checked)) {
    return CannotRun("cannot read " + on_disk(*unreadable));
  }
  check::MediumReport& report = std::get<check::MediumReport>(checked);
  report.medium = check::PathToUtf8(medium.folder);
  // A document named on the command line is shown as given; otherwise it is shown as found in the
  // folder, or where the launcher would look for it.
  report.document_path = medium.given_document ? check::PathToUtf8(*medium.given_document)
                                               : on_disk(report.document_path);
  Print(options.json ? check::ReportJson(report) + "\n" : check::ReportText(report));
  return report.Clean() ? kClean : kFindings;
}

int Run(const std::vector<std::string>& args) {
  std::string error;
  const auto options = check::ParseOptions(args, &error);
  // Option errors print the reason and the short usage to stderr.
  if (!options) {
    std::fprintf(stderr, "autorun-check: %s\n%s", error.c_str(), check::kUsage);
    return kCannotRun;
  }
  switch (options->mode) {
    case check::Options::Mode::kHelp:
      Print(check::kHelp);
      return kClean;
    case check::Options::Mode::kTree:
      return TreeMode(*options);
    case check::Options::Mode::kCheck:
      break;
  }
  return CheckMode(*options);
}

int Main(const std::vector<std::string>& args) {
#ifdef _WIN32
  // UTF-8 bytes go out as they are, without LF becoming CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  try {
    const int status = Run(args);
    // A failed write of buffered output turns any status into 2, so a caller never takes a cut
    // report for a complete one.
    if (std::fflush(stdout) != 0) return CannotRun("cannot write the output");
    return status;
  } catch (const std::exception& e) {
    return CannotRun(e.what());
  }
}

}  // namespace

#ifdef _WIN32
// Wide arguments, so that folder names outside the ANSI code page survive.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  // argv[0] is the program's own path and is skipped; each argument is converted from UTF-16 to
  // UTF-8.
  for (int i = 1; i < argc; ++i) args.push_back(check::WideToUtf8(argv[i]));
  return Main(args);
}
#else
// Elsewhere the arguments are taken as bytes, assumed to be UTF-8.
int main(int argc, char** argv) { return Main(std::vector<std::string>(argv + 1, argv + argc)); }
#endif
