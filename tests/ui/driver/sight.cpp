#include "driver/sight.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "driver/probe_run.h"
#include "driver/window_query.h"

namespace ui {

namespace {

// A visible control as the check sees it.
struct Seen {
  HWND hwnd = nullptr;
  int id = 0;
  std::wstring class_name;
  std::wstring text;
  LONG style = 0;
  RECT rect = {};    // in its parent's client area
  RECT client = {};  // its own client area
};

Seen Look(HWND control, HWND parent) {
  Seen seen;
  seen.hwnd = control;
  seen.id = GetDlgCtrlID(control);
  seen.class_name = ClassName(control);
  seen.text = WindowText(control);
  seen.style = GetWindowLongW(control, GWL_STYLE);
  seen.rect = RectIn(control, parent);
  seen.client = ClientRect(control);
  return seen;
}

bool Is(const Seen& control, const wchar_t* class_name) {
  return _wcsicmp(control.class_name.c_str(), class_name) == 0;
}

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// A text as a problem's line quotes it: on one line, and not too long to
// read.
std::wstring Quoted(const std::wstring& text) {
  constexpr std::size_t kLongest = 60;
  std::wstring quoted = L"\"";
  for (std::size_t i = 0; i < text.size() && i < kLongest; ++i) {
    if (text[i] == L'\r') {
      quoted += L"\\r";
    } else if (text[i] == L'\n') {
      quoted += L"\\n";
    } else if (text[i] == L'\t') {
      quoted += L"\\t";
    } else {
      quoted += text[i];
    }
  }
  return quoted + (text.size() > kLongest ? L"...\"" : L"\"");
}

std::wstring Name(const Seen& control) {
  return control.class_name + L" " + std::to_wstring(control.id) + L" " + Quoted(control.text);
}

// A parent: a control, or a top-level window, which has no id.
std::wstring ParentName(HWND parent) {
  if (GetWindowLongW(parent, GWL_STYLE) & WS_CHILD) return Name(Look(parent, nullptr));
  return ClassName(parent) + L" " + Quoted(WindowText(parent));
}

std::wstring Name(const RECT& r) {
  return L"(" + std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L")-(" +
         std::to_wstring(r.right) + L"," + std::to_wstring(r.bottom) + L")";
}

std::wstring Size(int width, int height) {
  return std::to_wstring(width) + L"x" + std::to_wstring(height);
}

// Group boxes and tab controls are drawn around the controls they hold.
bool HoldsControls(const Seen& control) {
  return (Is(control, L"Button") && (control.style & BS_TYPEMASK) == BS_GROUPBOX) ||
         Is(control, L"SysTabControl32");
}

bool MayOverlap(const Seen& a, const Seen& b, const SightOptions& options) {
  if (HoldsControls(a) && Inside(b.rect, a.rect)) return true;
  if (HoldsControls(b) && Inside(a.rect, b.rect)) return true;
  return std::any_of(options.may_overlap.begin(), options.may_overlap.end(), [&](auto pair) {
    return (pair.first == a.id && pair.second == b.id) ||
           (pair.first == b.id && pair.second == a.id);
  });
}

// Places and overlaps of the visible children of `parent`, then of theirs;
// collects the controls whose texts are to be measured.
void LookInto(HWND parent, const SightOptions& options, std::vector<std::wstring>& problems,
              std::vector<Seen>& controls) {
  std::vector<Seen> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!(GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE)) continue;
    if (std::find(options.skip.begin(), options.skip.end(), child) != options.skip.end()) continue;
    children.push_back(Look(child, parent));
  }
  const RECT area = ClientRect(parent);
  for (const Seen& child : children) {
    if (!Inside(child.rect, area)) {
      problems.push_back(Name(child) + L" sticks out of its parent " + ParentName(parent) + L" [" +
                         Name(child.rect) + L" beyond " + Name(area) + L"]");
    }
  }
  for (std::size_t a = 0; a < children.size(); ++a) {
    for (std::size_t b = a + 1; b < children.size(); ++b) {
      RECT common = {};
      if (IntersectRect(&common, &children[a].rect, &children[b].rect) &&
          !MayOverlap(children[a], children[b], options)) {
        problems.push_back(Name(children[a]) + L" and " + Name(children[b]) + L" overlap [" +
                           Name(children[a].rect) + L" and " + Name(children[b].rect) + L"]");
      }
    }
  }
  for (Seen& child : children) {
    LookInto(child.hwnd, options, problems, controls);
    controls.push_back(std::move(child));
  }
}

// Where a control's text must fit and how the control lays it out.
struct Room {
  bool measured = false;   // false: not a text this check measures
  bool line_only = false;  // only a line of the font must fit the height
  UINT format = 0;         // DrawText's
  int width = 0;
  int height = 0;
};

Room StaticRoom(const Seen& control) {
  Room room;
  const LONG type = control.style & SS_TYPEMASK;
  const bool wraps = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
  if (!wraps && type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE) return room;  // no text drawn
  room.measured = !control.text.empty();
  room.line_only = (control.style & SS_ELLIPSISMASK) != 0;
  const bool one_line = type == SS_SIMPLE || (control.style & SS_CENTERIMAGE);
  room.format = DT_EXPANDTABS | (control.style & SS_NOPREFIX ? DT_NOPREFIX : 0) |
                (one_line ? DT_SINGLELINE
                 : wraps  ? DT_WORDBREAK
                          : 0);
  room.width = Width(control.client);
  room.height = Height(control.client);
  return room;
}

// Where a group box's caption begins and where it must end at the latest,
// from the box's sides; the same at any dpi under Wine.
constexpr int kCaptionIndent = 8;

// Room left for a button's text once its frame, check mark or box are drawn,
// as the system draws them.
Room ButtonRoom(const Seen& control, const ProbeMetrics& metrics) {
  Room room;
  const LONG type = control.style & BS_TYPEMASK;
  if (control.style & (BS_ICON | BS_BITMAP)) return room;
  const bool check = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
                     type == BS_AUTO3STATE || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
  const bool push =
      type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || (check && (control.style & BS_PUSHLIKE));
  room.format = control.style & BS_MULTILINE ? DT_WORDBREAK : DT_SINGLELINE;
  room.width = Width(control.client);
  room.height = Height(control.client);
  if (push) {
    // The system clips a push button's text only at its client area, so a
    // text too wide is drawn over the frame: it must stay inside the frame
    // and the focus rectangle drawn just within it.
    room.width -= 2 * (metrics.edge_width + 1);
    room.height -= 2 * (metrics.edge_height + 1);
  } else if (check) {
    // The text begins a little after the mark: two edges, as it does under
    // Wine at 96 dpi and within a pixel at 144 dpi.
    room.width -= metrics.check_width + 2 * metrics.edge_width;
  } else if (type == BS_GROUPBOX) {
    room.format = DT_SINGLELINE;
    room.width -= 2 * kCaptionIndent;
  } else {
    return room;  // owner-drawn, split buttons, command links
  }
  room.measured = !control.text.empty();
  return room;
}

Room RoomFor(const Seen& control, const ProbeMetrics& metrics) {
  if (Is(control, L"Static")) return StaticRoom(control);
  if (Is(control, L"Button")) return ButtonRoom(control, metrics);
  Room room;
  if (Is(control, L"Edit") && !(control.style & ES_MULTILINE)) {
    room.measured = room.line_only = true;
    room.height = Height(control.client);
  }
  return room;
}

std::vector<char> Batch(const std::vector<const Seen*>& controls, const std::vector<Room>& rooms) {
  std::size_t size = sizeof(ProbeBatch) + controls.size() * sizeof(ProbeEntry);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (!rooms[i].line_only) size += controls[i]->text.size() * sizeof(wchar_t);
  }
  std::vector<char> batch(size);
  ProbeBatch header;
  header.size = static_cast<std::uint32_t>(size);
  header.count = static_cast<std::uint32_t>(controls.size());
  std::memcpy(batch.data(), &header, sizeof(header));
  std::size_t text_at = sizeof(ProbeBatch) + controls.size() * sizeof(ProbeEntry);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    ProbeEntry entry;
    entry.control = controls[i]->hwnd;
    entry.format = rooms[i].format;
    entry.width = rooms[i].width;
    if (!rooms[i].line_only) {
      entry.text_offset = static_cast<std::uint32_t>(text_at);
      entry.text_length = static_cast<std::uint32_t>(controls[i]->text.size());
      std::memcpy(batch.data() + text_at, controls[i]->text.data(),
                  entry.text_length * sizeof(wchar_t));
      text_at += entry.text_length * sizeof(wchar_t);
    }
    std::memcpy(batch.data() + sizeof(ProbeBatch) + i * sizeof(ProbeEntry), &entry, sizeof(entry));
  }
  return batch;
}

ProbeEntry Answer(const std::vector<char>& batch, std::size_t index) {
  ProbeEntry entry;
  std::memcpy(&entry, batch.data() + sizeof(ProbeBatch) + index * sizeof(ProbeEntry),
              sizeof(entry));
  return entry;
}

// Measures, in the program that owns them, the texts of `controls` (all of
// one process) and adds a line for each that does not fit.
void MeasureTexts(DWORD process_id, const std::vector<const Seen*>& controls,
                  std::vector<std::wstring>& problems) {
  const bool any = std::any_of(controls.begin(), controls.end(), [](const Seen* control) {
    return RoomFor(*control, ProbeMetrics{}).measured;
  });
  if (!any) return;
  ProbeRun probe(process_id);
  // The rooms depend on the program's own metrics: asked first.
  std::vector<char> asked = Batch({}, {});
  probe.Measure(asked);
  ProbeBatch header;
  std::memcpy(&header, asked.data(), sizeof(header));
  std::vector<const Seen*> texts;
  std::vector<Room> rooms;
  for (const Seen* control : controls) {
    const Room room = RoomFor(*control, header.metrics);
    if (!room.measured) continue;
    texts.push_back(control);
    rooms.push_back(room);
  }
  if (texts.empty()) return;
  std::vector<char> batch = Batch(texts, rooms);
  probe.Measure(batch);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const ProbeEntry answer = Answer(batch, i);
    const Room& room = rooms[i];
    if (!answer.measured) {
      problems.push_back(Name(*texts[i]) + L" could not be measured [it did not tell its font]");
    } else if (room.line_only && answer.line_height > room.height) {
      problems.push_back(Name(*texts[i]) + L" is lower than a line of its font [needs " +
                         std::to_wstring(answer.line_height) + L", has " +
                         std::to_wstring(room.height) + L"]");
    } else if (!room.line_only &&
               (answer.text_width > room.width || answer.text_height > room.height)) {
      problems.push_back(Name(*texts[i]) + L" does not show its whole text [needs " +
                         Size(answer.text_width, answer.text_height) + L", has " +
                         Size(room.width, room.height) + L"]");
    }
  }
}

}  // namespace

std::vector<std::wstring> SightProblems(HWND window, const SightOptions& options) {
  std::vector<std::wstring> problems;
  std::vector<Seen> controls;
  LookInto(window, options, problems, controls);
  std::map<DWORD, std::vector<const Seen*>> by_process;
  for (const Seen& control : controls) by_process[ProcessOf(control.hwnd)].push_back(&control);
  for (const auto& [process_id, owned] : by_process) MeasureTexts(process_id, owned, problems);
  return problems;
}

}  // namespace ui
