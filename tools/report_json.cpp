/*
 * Writes a MediumReport as the single JSON object described in autorun-check's help text, key
 * after key on one JsonWriter in the schema's order. Helper writers nest the colour, window,
 * button and box objects. The enum-to-name functions here are shared with the text report, so
 * renaming a value changes both outputs. Tab and box numbers are not stored in the report; they
 * are derived here from array positions, counting from 1.
 */
#include "tools/report_json.h"

#include "tools/colour_text.h"
#include "tools/json.h"

namespace check {

namespace {

// value is the stored colour written without padding; system is its index when the value names a
// system colour.
void WriteColour(const ColourView& colour, JsonWriter* json) {
  json->BeginObject();
  json->Key("value").String(document::FormatColour(colour.value, document::ColourPadding::kNone));
  json->Key("rgb");
  // No rgb means a system colour the tool does not know, so null is written rather than a guess.
  colour.rgb ? json->String(HexRgb(*colour.rgb)) : json->Null();
  json->Key("system");
  const auto index = SystemColourIndex(colour.value);
  // A value that is not a system colour gives no index and so null.
  index ? json->Number(*index) : json->Null();
  json->Key("from_document").Bool(colour.from_document);
  json->EndObject();
}

void WriteWindow(const WindowView& w, JsonWriter* json) {
  json->BeginObject().Key("title");
  w.title ? json->String(*w.title) : json->Null();
  json->Key("background");
  WriteColour(w.background, json);
  json->Key("text_line").String(w.text_line);
  json->Key("text_colour");
  WriteColour(w.text_colour, json);
  json->Key("tabs_bold").Bool(w.tabs_bold);
  json->Key("item_box").BeginObject();
  // A table of keys and colours writes the four item-box colours in a fixed order without
  // repeating the same two calls four times.
  const std::pair<const char*, const ColourView*> colours[] = {
      {"header_light", &w.box_header_light},
      {"header_dark", &w.box_header_dark},
      {"text", &w.box_text},
      {"border", &w.box_border},
  };
  for (const auto& [name, colour] : colours) {
    json->Key(name);
    WriteColour(*colour, json);
  }
  json->EndObject().EndObject();
}

void WriteButton(const ButtonView& b, JsonWriter* json) {
  json->BeginObject();
  json->Key("shown").Bool(b.shown);
  json->Key("caption").String(b.caption);
  json->Key("target").BeginObject();
  json->Key("kind").String(TargetKindName(b.target.kind));
  json->Key("text").String(b.target.text);
  json->EndObject();
  json->Key("parameters").String(b.parameters);
  json->Key("minimise").Bool(b.minimise);
  json->EndObject();
}

// kNone and any value outside the enum both end at the "none" after the switch.
const char* ImageShownName(ImageShown shown) {
  switch (shown) {
    case ImageShown::kImageView:
      return "picture";
    case ImageShown::kFileIcon:
      return "file icon";
    case ImageShown::kNone:
      break;
  }
  return "none";
}

void WriteBox(const BoxView& box, int number, JsonWriter* json) {
  json->BeginObject();
  json->Key("box").Number(number);
  json->Key("title").String(box.title);
  json->Key("description").String(box.description);
  json->Key("image").BeginObject();
  json->Key("path").String(box.image.path);
  json->Key("shown").String(ImageShownName(box.image.shown));
  json->EndObject();
  json->Key("primary");
  WriteButton(box.primary, json);
  json->Key("secondary");
  WriteButton(box.secondary, json);
  json->EndObject();
}

// Zero or less stands for "no tab" or "no box", which the schema writes as null; real numbers
// start at 1.
void NumberOrNull(int value, JsonWriter* json) { value > 0 ? json->Number(value) : json->Null(); }

}  // namespace

const char* StepName(Step step) {
  switch (step) {
    case Step::kStartUp:
      return "start-up";
    case Step::kLoadConfig:
      return "LoadConfig";
    case Step::kLoadCategories:
      return "LoadCategories";
    case Step::kLoadItems:
      return "LoadItems";
  }
  // Reached only for a value outside the enum; the same holds for the other name functions below.
  return "";
}

const char* PartName(Part part) {
  switch (part) {
    case Part::kDocument:
      return "document";
    case Part::kWindow:
      return "window";
    case Part::kPrimary:
      return "primary";
    case Part::kSecondary:
      return "secondary";
    case Part::kImage:
      return "image";
    case Part::kInfProgram:
      return "inf-program";
    case Part::kInfIcon:
      return "inf-icon";
  }
  return "";
}

const char* TargetKindName(TargetKind kind) {
  switch (kind) {
    case TargetKind::kNone:
      return "none";
    case TargetKind::kAddress:
      return "address";
    case TargetKind::kFile:
      return "file";
    case TargetKind::kFolder:
      return "folder";
    case TargetKind::kMissing:
      return "missing";
    case TargetKind::kUnchecked:
      return "unchecked";
  }
  return "";
}

const char* EncodingName(document::TextEncoding encoding) {
  return encoding == document::TextEncoding::kUtf8 ? "UTF-8" : "ANSI";
}

const char* EncodingSignName(document::EncodingSign sign) {
  switch (sign) {
    case document::EncodingSign::kByteOrderMark:
      return "byte-order mark";
    case document::EncodingSign::kDeclaration:
      return "declaration";
    case document::EncodingSign::kUtf8Bytes:
      return "UTF-8 bytes";
    case document::EncodingSign::kNone:
      break;
  }
  // kNone gives ""; ReportJson writes null for it instead of calling this.
  return "";
}

std::string ReportJson(const MediumReport& report) {
  JsonWriter json;
  json.BeginObject();
  json.Key("medium").String(report.medium);
  json.Key("launcher").String(report.launcher_name);
  json.Key("document").String(report.document_path);
  json.Key("document_found").Bool(report.document_found);
  json.Key("encoding");
  // An encoding is only known for a document that was read, so a missing document gets null.
  if (report.document_found) {
    json.BeginObject().Key("name").String(EncodingName(report.encoding)).Key("from");
    report.encoding_sign == document::EncodingSign::kNone
        ? json.Null()
        : json.String(EncodingSignName(report.encoding_sign));
    json.EndObject();
  } else {
    json.Null();
  }
  json.Key("parse_error");
  if (report.parse_error) {
    const ParseErrorView& e = *report.parse_error;
    json.BeginObject().Key("number").Number(e.number);
    json.Key("description").String(e.description);
    json.Key("line").Number(e.line).Key("column").Number(e.column).EndObject();
  } else {
    json.Null();
  }
  json.Key("window");
  // Both arms of the conditional must share a type, and WriteWindow returns void, so Null()'s
  // result is cast to void to match.
  report.window ? WriteWindow(*report.window, &json) : void(json.Null());

  json.Key("tabs").BeginArray();
  for (std::size_t t = 0; t < report.tabs.size(); ++t) {
    const TabView& tab = report.tabs[t];
    // Tab numbers are the array index plus 1, the same numbering that messages and findings carry
    // in their tab and box fields.
    json.BeginObject().Key("tab").Number(static_cast<std::int64_t>(t) + 1);
    json.Key("caption").String(tab.caption).Key("loaded").Bool(tab.loaded);
    json.Key("boxes").BeginArray();
    for (std::size_t b = 0; b < tab.boxes.size(); ++b) {
      WriteBox(tab.boxes[b], static_cast<int>(b) + 1, &json);
    }
    json.EndArray().EndObject();
  }
  json.EndArray();

  json.Key("messages").BeginArray();
  for (const LauncherMessage& m : report.messages) {
    json.BeginObject().Key("step").String(StepName(m.step)).Key("tab");
    // The schema gives a tab only for LoadItems messages, so any other step writes null even if
    // its tab field is set.
    NumberOrNull(m.step == Step::kLoadItems ? m.tab : 0, &json);
    json.Key("at_start_up").Bool(m.at_start_up);
    json.Key("text").String(m.text).Key("detail").String(m.detail).EndObject();
  }
  json.EndArray();

  json.Key("findings").BeginArray();
  for (const Finding& f : report.findings) {
    json.BeginObject();
    json.Key("severity").String(f.severity == Severity::kProblem ? "problem" : "note");
    json.Key("kind").String(f.kind).Key("tab");
    NumberOrNull(f.tab, &json);
    json.Key("box");
    NumberOrNull(f.box, &json);
    json.Key("part").String(PartName(f.part)).Key("message").String(f.message).EndObject();
  }
  json.EndArray();
  // problems and ok are taken from the report itself, not recounted from the arrays written above.
  json.Key("problems").Number(static_cast<std::int64_t>(report.ProblemCount()));
  json.Key("ok").Bool(report.Clean());
  json.EndObject();
  return json.text();
}

}  // namespace check
