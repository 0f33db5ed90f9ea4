/*
 * Turns autorun-check's arguments into an Options value or an error text, and holds the usage and
 * help texts printed for it. ParseOptions walks the arguments once, sorting each into an option or
 * an operand. Only after that walk does it check how many operands there are, whether --tree
 * clashes with other options, and which mode applies. kUsage and kHelp are plain text; kHelp's
 * JSON part describes the object ReportJson writes, so the two must change together.
 */
#include "tools/options.h"

namespace check {

// error is written on every failure path and dereferenced without a check, so it must point to a
// string whenever the call can fail. Options and operands may interleave: "--json D:\disc --exe
// X.exe" and "D:\disc --json --exe X.exe" give the same result.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error) {
  Options options;
  std::vector<std::string> operands;
  // --tree is only remembered here and checked after the loop, so its place among the arguments
  // does not matter.
  bool tree = false;
  bool options_end = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Once "--" has been seen every argument is an operand, even "--json"; an empty argument and a
    // lone "-" are operands too, since neither can name an option.
    if (options_end || arg.empty() || arg[0] != '-' || arg == "-") {
      operands.push_back(arg);
    } else if (arg == "--") {
      options_end = true;
    } else if (arg == "--help" || arg == "-h") {
      // --help wins as soon as it is reached and skips every later check, so "--help --bogus"
      // gives help while "--bogus --help" fails on the unknown option first.
      options.mode = Options::Mode::kHelp;
      return options;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--tree") {
      tree = true;
    } else if (arg == "--exe" || arg.rfind("--exe=", 0) == 0) {
      if (arg == "--exe") {
        // The name is the next argument whatever it looks like, so "--exe --json" takes "--json"
        // as the launcher's name and consumes it.
        if (i + 1 == args.size()) {
          *error = "--exe needs the launcher's file name, for example --exe AutoRun.exe";
          return std::nullopt;
        }
        options.launcher_name = args[++i];
      } else {
        // 6 is the length of "--exe=", so "--exe=Setup.exe" leaves "Setup.exe".
        options.launcher_name = arg.substr(6);
      }
    } else {
      *error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  // Exactly one operand is allowed; none and two or more each get their own message.
  if (operands.size() != 1) {
    *error = operands.empty() ? "no medium given" : "one medium at a time";
    return std::nullopt;
  }
  options.path = operands[0];
  if (tree) {
    // --tree reads a single file, so --json or a launcher name beside it is refused rather than
    // ignored.
    if (options.json || options.launcher_name) {
      *error = "--tree takes a file and no other option";
      return std::nullopt;
    }
    options.mode = Options::Mode::kTree;
  }
  return options;
}

// The short form, each of its three lines ending in a newline.
const char kUsage[] =
    "usage: autorun-check [--json] [--exe NAME.exe] MEDIUM\n"
    "       autorun-check --tree FILE\n"
    "       autorun-check --help\n";

// A raw string, so the backslashes in the sample paths stay as written; its first two lines repeat
// kUsage and must change with it.
const char kHelp[] = R"(usage: autorun-check [--json] [--exe NAME.exe] MEDIUM
       autorun-check --tree FILE

Shows what the launcher would make of a medium, in the order it meets things:
the window (title, colours, text line, bold tabs), each tab with its item
boxes (title, description, picture, both buttons), every message it would
show and at which step, and what an author should fix before burning. When
the medium's folder holds AutoRun.inf, the program Windows opens at insertion
and the drive's icon that it names must be on the medium too.

  MEDIUM         the medium's folder, holding the launcher's menu document; or
                 the document itself (its launcher bears its name)
  --exe NAME.exe the launcher's file name in the medium's folder (default
                 AutoRun.exe); it reads NAME.xml beside it. Not with a document.
  --json         one JSON object instead of text (below)
  --tree FILE    the parser's node tree of FILE as JSON; exit 1 when the parser
                 rejects it

Paths are relative to the medium's folder and are looked up without regard to
letter case, as Windows does. The document is read as the launcher reads it:
as UTF-8 when it starts with UTF-8's byte-order mark, when its XML declaration
names UTF-8, or when its bytes are UTF-8 with at least one character beyond
ASCII; otherwise in the ANSI code page, taken here as Windows-1252. Its text is
printed as UTF-8.

Exit status: 0 the launcher would show no message and nothing is missing;
1 it would show a message, or there are problems; 2 the check cannot run (no
such folder or document, an unreadable file, bad arguments).

JSON (tabs and boxes count from 1; every text is UTF-8):
{
  "medium": "/media/disc",             the medium's folder
  "launcher": "AutoRun.exe",
  "document": "/media/disc/AutoRun.xml", "document_found": true,
  "encoding": null when the document is missing, or
              {"name": "ANSI" | "UTF-8",
               "from": "byte-order mark" | "declaration" | "UTF-8 bytes" | null},
  "parse_error": null or {"number": 43, "description": "...", "line": 3, "column": 9},
  "window": null when the launcher ends at start-up, or {
    "title": "..." or null (the launcher then shows the drive's name),
    "background": COLOUR, "text_line": "...", "text_colour": COLOUR,
    "tabs_bold": false,
    "item_box": {"header_light": COLOUR, "header_dark": COLOUR,
                 "text": COLOUR, "border": COLOUR}},
  "tabs": [{"tab": 1, "caption": " Juegos ", "loaded": true, "boxes": [BOX...]}],
  "messages": [{"step": "start-up" | "LoadConfig" | "LoadCategories" | "LoadItems",
                "tab": 1 (LoadItems) or null,
                "at_start_up": true (false: when that tab is selected; these come last),
                "text": "the message as shown", "detail": "why"}],
  "findings": [{"severity": "problem" | "note", "kind": KIND,
                "tab": 1 or null, "box": 1 or null,
                "part": "document" | "window" | "primary" | "secondary" | "image" |
                        "inf-program" | "inf-icon",
                "message": "..."}],
  "problems": 0,                       the number of findings of severity problem
  "ok": true                           no message and no problem (exit status 0)
}
COLOUR: {"value": "8000000F", "rgb": "#F0F0F0" or null (unknown system colour),
         "system": 15 or null,
         "from_document": true (false: the window's design colour, or the template box's)}
BOX: {"box": 1, "title": "...", "description": "...",
      "image": {"path": "img\\a.png" or "", "shown": "picture" | "file icon" | "none"},
      "primary": BUTTON, "secondary": BUTTON}
BUTTON: {"shown": true, "caption": " Instalar ",
         "target": {"kind": "file" | "folder" | "address" | "missing" | "unchecked" | "none",
                    "text": "setup\\install.exe" (kind folder and "": the launcher's own folder)},
         "parameters": "", "minimise": false}
KIND: utf-8-without-mark (note), utf-8-read-as-ansi (note), not-utf-8,
      parse-error, missing, letter-case (note), absolute-path, leaves-medium,
      control-character, address-joined, taken-as-address, no-target,
      not-an-image, unknown-system-colour, is-a-folder (AutoRun.inf names a
      folder as the program or the icon)
)";

}  // namespace check
