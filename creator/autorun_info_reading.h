// "AutoRun.inf" read back as Windows reads it, into what the autorun page
// shows: the label, the program, the icon and the context-menu entries; and
// the lines no page shows, kept for saving.
//
// As Windows' reader: a byte-order mark names UTF-16 or UTF-8, otherwise the
// file is in the ANSI code page; lines end in CR LF, LF or CR; section and
// key names are compared in any letter case; blanks around a key and its
// value do not count; one pair of enclosing double quotes is dropped from a
// value; of two equal keys the first counts; [AutoRun] is the first section
// of that name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "creator/inf_kept_lines.h"
#include "document/text_encoding.h"

namespace creator {

// One command of the drive's context menu: shell\VERB=TEXT with its
// shell\VERB\command=COMMAND.
struct InfEntryReading {
  std::string verb;  // as the text's key spells it
  std::string text;
  // The command without what the creator puts before a path of that kind
  // (the folder, text or image viewer): writing the entry again gives the
  // same command.
  std::string path;
  bool is_file = true;
};

struct AutorunInfoReading {
  // What every text below is in: UTF-16 files come as UTF-8.
  document::TextEncoding encoding = document::TextEncoding::kAnsi;
  std::string label;
  std::string program;  // open= or shellexecute=, whichever comes first
  std::string icon;
  // The lines of the file (from 1) that gave the program and the icon; 0
  // without one.
  int program_line = 0;
  int icon_line = 0;
  std::vector<InfEntryReading> entries;  // in file order
  KeptInfLines<std::string> kept;
  // Lines Windows does not read, since they repeat a key the page shows (a
  // second label=, open= after shellexecute=, a second text of an entry):
  // the page's value replaces them on saving.
  std::vector<std::string> replaced_lines;
};

// `file`: the file's bytes as they are on the disk.
AutorunInfoReading ReadAutorunInfo(std::string_view file);

}  // namespace creator
