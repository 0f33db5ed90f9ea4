// What the launcher would make of a menu document on a medium: the window,
// each tab and its boxes, every message it would show and at which step, and
// the problems an author wants to know about before burning. Built from the
// launcher's own reading steps and box filling; all texts are UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/colour.h"
#include "document/text_encoding.h"
#include "tools/medium_files.h"

namespace check {

enum class Severity {
  kProblem,  // the launcher would not show what the author meant
  kNote,     // works, but worth a look
};

// The part of the medium a finding is about: the menu document as a whole,
// an item box's two targets and its picture, the window's settings, or what
// "AutoRun.inf" names: the program Windows opens and the drive's icon.
enum class Part { kDocument, kPrimary, kSecondary, kImage, kWindow, kInfProgram, kInfIcon };

struct Finding {
  Severity severity = Severity::kProblem;
  // Stable names for scripts: "utf-8-without-mark", "utf-8-read-as-ansi",
  // "not-utf-8", "parse-error", "missing", "letter-case",
  // "absolute-path", "leaves-medium", "control-character", "address-joined",
  // "taken-as-address", "no-target", "not-an-image", "unknown-system-colour",
  // "is-a-folder".
  std::string kind;
  std::string message;
  Part part = Part::kDocument;
  int tab = 0;  // from 1; 0 when not in a tab
  int box = 0;  // from 1 within the tab; 0 when not in a box
  // What the message is made of, for tools that word findings themselves
  // (the creator, in Spanish). `subject`: the author's text the finding is
  // about (a path or an address; the bytes "utf-8-read-as-ansi" shows; the
  // colour's element and attribute, "Window BackColor"). `found`: for
  // "letter-case" the name as the medium spells it, for
  // "utf-8-read-as-ansi" the character UTF-8 meant, for
  // "unknown-system-colour" the colour's number. `line`: the line of the
  // document, or of "AutoRun.inf" for its parts; 0 for none.
  std::string subject = {};
  std::string found = {};
  int line = 0;
};

struct ColourView {
  document::Colour value = 0;
  // nullopt for a system colour that names none.
  std::optional<document::Colour> rgb;
  // False when the window keeps its design colour.
  bool from_document = false;
};

struct WindowView {
  // nullopt: the document gives no title, and the launcher takes the disk
  // strip's caption (the drive's display name).
  std::optional<std::string> title;
  ColourView background;  // the window, the disk strip and the text line
  std::string text_line;
  ColourView text_colour;  // the text line and the disk strip's texts
  bool tabs_bold = false;
  ColourView box_header_light;
  ColourView box_header_dark;
  ColourView box_text;
  ColourView box_border;
};

enum class TargetKind {
  kNone,       // nothing to start: the button does nothing
  kAddress,    // handed to the shell as it is
  kFile,       // on the medium
  kFolder,     // on the medium
  kMissing,    // not on the medium
  kUnchecked,  // cannot be on the medium (absolute, leaves it, or unreadable)
};

struct TargetView {
  TargetKind kind = TargetKind::kNone;
  // The address, or the path relative to the launcher's folder ("" is the
  // folder itself), as the document writes it.
  std::string text;
};

struct ButtonView {
  bool shown = true;
  std::string caption;
  TargetView target;
  std::string parameters;
  bool minimise = false;
};

enum class ImageShown {
  kNone,
  kImageView,  // the picture itself
  kFileIcon,   // the icon of the file's type
};

struct ImageView {
  ImageShown shown = ImageShown::kNone;
  // The file shown, or else the last one the item names ("" for none),
  // relative to the launcher's folder.
  std::string path;
};

struct BoxView {
  std::string title;
  std::string description;
  ImageView image;
  ButtonView primary;
  ButtonView secondary;
};

struct TabView {
  std::string caption;  // as the tab shows it, blanks included
  bool loaded = false;  // false when its item step fails
  std::vector<BoxView> boxes;
};

enum class Step { kStartUp, kLoadConfig, kLoadCategories, kLoadItems };

struct LauncherMessage {
  Step step = Step::kStartUp;
  int tab = 0;              // kLoadItems: the tab from 1
  bool at_start_up = true;  // false: shown when the tab is selected
  std::string text;         // exactly as the launcher shows it
  std::string detail;       // why, for the author
};

struct ParseErrorView {
  std::int32_t number = 0;
  std::string description;  // the parser's own text, position lines included
  std::int64_t line = 0;
  std::int64_t column = 0;
};

struct MediumReport {
  std::string medium;         // the medium's folder
  std::string launcher_name;  // "AutoRun.exe"
  std::string document_path;  // as found, or where the launcher looks for it
  bool document_found = false;
  // How the document was read, and what told.
  document::TextEncoding encoding = document::TextEncoding::kAnsi;
  document::EncodingSign encoding_sign = document::EncodingSign::kNone;
  std::optional<ParseErrorView> parse_error;
  // nullopt when the launcher ends at start-up.
  std::optional<WindowView> window;
  std::vector<TabView> tabs;
  // In the order the launcher shows them; those of tabs other than the first
  // come last, as they appear only when their tab is selected.
  std::vector<LauncherMessage> messages;
  std::vector<Finding> findings;

  std::size_t ProblemCount() const;
  // No message and no problem: ready to burn.
  bool Clean() const { return messages.empty() && ProblemCount() == 0; }
};

// The launcher's question whether a file exists, answered on the medium.
using FileLookup = std::function<FoundFile(const std::vector<std::string>& names)>;

// The report of a document that exists, from its bytes.
MediumReport InspectDocument(std::string_view bytes, const FileLookup& files);

// The report when the launcher does not find its document: its message at
// start-up, for the launcher's base name ("AutoRun").
MediumReport MissingDocument(std::wstring_view base_name);

}  // namespace check
