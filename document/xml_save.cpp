// Save: a tree back to bytes and to a file.
#include <cstdint>
#include <string>

#include "document/file_io.h"
#include "document/xml_parser.h"

namespace document {

namespace {

void WriteAttributes(const clsXMLNode& node, std::string* out) {
  for (std::int32_t i = 1; i <= node.AttribCount(); ++i) {
    *out += ' ';
    *out += node.AttributeName(i);
    *out += "=\"";
    *out += node.AttributeValue(i);
    *out += '"';
  }
}

void WriteNode(const clsXMLNode& node, int level, bool pretty, const std::string& step,
               std::string* out) {
  const char* newline = pretty ? "\r\n" : "";
  std::string indent;
  if (pretty) {
    for (int i = 0; i < level; ++i) indent += step;
  }
  *out += indent;
  *out += '<';
  *out += node.Name();
  WriteAttributes(node, out);
  if (node.ChildrenCount() == 0) {
    // "</>" would read back as an end tag; a nameless element with nothing
    // inside gets its end tag written out.
    if (!node.Text().empty() || node.Name().empty()) {
      *out += '>';
      *out += node.Text();
      *out += "</";
      *out += node.Name();
      *out += '>';
    } else {
      *out += "/>";
    }
    *out += newline;
    return;
  }
  *out += '>';
  *out += newline;
  for (std::int32_t i = 1; i <= node.ChildrenCount(); ++i) {
    WriteNode(node.enumChild(i), level + 1, pretty, step, out);
  }
  *out += indent;
  *out += "</";
  *out += node.Name();
  *out += '>';
  *out += newline;
}

}  // namespace

std::string clsXMLParser::SaveBytes(bool PrettyPrint, std::int32_t IdentType) const {
  std::string out;
  const char* newline = PrettyPrint ? "\r\n" : "";
  if (declaration_seen_ && xml_node_) {
    out += "<?xml";
    WriteAttributes(*xml_node_, &out);
    // "<?xml?>" does not read back; a declaration without attributes ends in
    // ">" alone, which the parser takes as well.
    out += xml_node_->AttribCount() == 0 ? ">" : "?>";
    out += newline;
  }
  WriteNode(ParentNode(), 0, PrettyPrint, IdentType == 0 ? "    " : "\t", &out);
  return out;
}

void clsXMLParser::Save(const std::string& FileName, bool PrettyPrint,
                        std::int32_t IdentType) const {
  detail::WriteWholeFile(FileName, SaveBytes(PrettyPrint, IdentType));
}

}  // namespace document
