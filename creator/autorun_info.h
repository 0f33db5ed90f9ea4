// "AutoRun.inf", the file Windows reads when the medium is inserted: which
// lines the creator writes for the author's label, program, icon and
// context-menu entries, and the small decisions of the page that collects
// them. All text is UTF-16 until the file's bytes are made.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "creator/inf_kept_lines.h"

namespace creator {

// One command of the drive's context menu (a row of the page's list).
struct InfEntry {
  std::wstring menu_text;
  std::wstring path;
  bool is_file = true;  // "Archivo"; false for a folder ("Carpeta")
  // The verb of an entry read from a file (shell\VERB), kept so that what
  // names it there (shell=VERB, say) still does; an entry the author adds has
  // none and is numbered.
  std::wstring verb = {};
};

// What the author entered on the page. The writer trims the three fields
// itself; the entries are written as they stand.
struct AutorunInfo {
  std::wstring program;
  std::wstring icon;  // file, a comma and the icon number
  std::wstring label;
  std::vector<InfEntry> entries;
  // From the file the page was filled from: written back as they stand.
  KeptInfLines<std::wstring> kept;
};

// The two comment lines at the top: who made the file, and when.
struct InfHeader {
  std::wstring description;  // the creator's file description
  std::wstring version;      // the creator's file version
  std::wstring date;         // the moment of writing, already formatted
};

// The file's path: the root, a backslash and "AutoRun.inf", joined without
// looking at a backslash the root already ends with.
std::wstring AutorunInfoPath(const std::wstring& root);

// The file an icon text names, looked for under the root: the root, a
// backslash, and the (trimmed) icon text up to its first comma.
std::wstring IconFileUnderRoot(const std::wstring& root, const std::wstring& icon);

// The text after the last "." (the whole text when there is none).
std::wstring Extension(const std::wstring& path);

// Every line of the file, in order, without line ends. `icon_found` says
// whether the icon's file exists under the root with the archive attribute
// alone; only then is an "Icon=" line written.
std::vector<std::wstring> AutorunInfoLines(const AutorunInfo& info, const InfHeader& header,
                                           bool icon_found);

// The lines, each ended by CR LF.
std::wstring AutorunInfoText(const AutorunInfo& info, const InfHeader& header, bool icon_found);

// The file's bytes from its text: in the system's ANSI code page when every
// character fits it (`to_ansi` converts and says whether all did), as the
// file has always been written; otherwise UTF-16 (little-endian) after its
// byte-order mark, which Windows reads as well.
struct InfBytes {
  std::string bytes;
  bool utf16 = false;
};
InfBytes AutorunInfoBytes(const std::wstring& text,
                          const std::function<bool(const std::wstring&, std::string*)>& to_ansi);

// The question before a file is replaced: it names the lines kept from the
// file the page was filled from and those its values replace.
std::wstring InfReplaceQuestion(const std::wstring& root, const KeptInfLines<std::wstring>& kept,
                                const std::vector<std::wstring>& replaced);

// Lines of a file for a message: one a line, a long line cut, a long list
// ended by the number of lines left out.
std::wstring ListedLines(const std::vector<std::wstring>& lines);

// What the page's icon field says: the file under the root, and the icon
// number when the text after the first comma is a whole number (without
// one, the page keeps the number it had).
struct IconFieldReading {
  std::wstring file;
  std::optional<int> number;
};
IconFieldReading ReadIconField(const std::wstring& root, const std::wstring& text);

// A browsed program whose text ends exactly in lower-case "exe" lends the
// icon field its own first icon.
bool EndsInLowerExe(const std::wstring& path);

// The icon field's text for a chosen icon: the path, a comma, the number.
std::wstring IconFieldText(const std::wstring& path, int number);

}  // namespace creator
