// clsXMLParser: reads the small XML subset of the menu document into a tree of
// clsXMLNode, and writes such a tree back.
//
// The subset: one optional declaration, elements with double-quoted
// attributes, text content, comments between elements; no references, CDATA,
// document types or namespaces. Bytes are single-byte text in the ANSI code
// page and pass through unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "document/xml_node.h"

namespace document {

// The document's syntax is wrong. Number 42 (something else was expected) or
// 43 (an end tag does not match its element), or kNestingTooDeep. The
// description holds ANSI-code-page bytes ("Carácter" with 0xE1), like every
// document text.
class ParseError : public std::runtime_error {
 public:
  ParseError(std::int32_t number, std::string description, std::int64_t line, std::int64_t column,
             std::size_t offset = 0);
  std::int32_t Number() const { return number_; }
  const std::string& Description() const { return description_; }
  static constexpr const char* Source() { return "XMLParser"; }
  std::int64_t Line() const { return line_; }
  std::int64_t Column() const { return column_; }
  // The byte of the input the column points at. Line and column follow the
  // parser's own counting (line breaks inside texts and values are not
  // counted); the offset lets a reader name the line of the file itself.
  std::size_t Offset() const { return offset_; }

 private:
  std::int32_t number_;
  std::string description_;
  std::int64_t line_;
  std::int64_t column_;
  std::size_t offset_;
};

// A file could not be opened, read or written.
class FileError : public std::runtime_error {
 public:
  FileError(std::string file_name, const std::string& action, const std::string& detail);
  const std::string& FileName() const { return file_name_; }

 private:
  std::string file_name_;
};

// ParentNode or XMLNode asked for while there is none.
class MissingNodeError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

constexpr std::int32_t kExpectedError = 42;
constexpr std::int32_t kTagMismatchError = 43;
// Elements nested deeper than kMaxDepth (the root is depth 1) end the parse
// with this number, so that hostile input cannot exhaust the stack of the
// recursive parse, copy, save and destruction of the tree. Menu documents
// need a depth of 5.
constexpr std::int32_t kNestingTooDeep = 44;
constexpr int kMaxDepth = 256;

class clsXMLParser {
 public:
  // Reads the whole file and parses it. Throws FileError when the file
  // cannot be read, ParseError at the first syntax error; on either,
  // ParentNode and XMLNode keep what they held before.
  void Parse(const std::string& FileName);
  // The same for bytes already in memory.
  void ParseBytes(std::string_view bytes);

  // Writes ParentNode, preceded by the declaration when the last parse met
  // one; CR LF line ends and indentation only with PrettyPrint, four blanks
  // per level for IdentType 0, one TAB otherwise. Values are written as
  // they are. Save throws FileError when the file cannot be written.
  void Save(const std::string& FileName, bool PrettyPrint, std::int32_t IdentType) const;
  std::string SaveBytes(bool PrettyPrint, std::int32_t IdentType) const;

  // The root element (a handle into the tree the parser keeps); throws
  // MissingNodeError before a successful parse unless one was set.
  bool HasParentNode() const { return parent_node_.has_value(); }
  clsXMLNode ParentNode() const;
  void SetParentNode(clsXMLNode node) { parent_node_ = std::move(node); }

  // The declaration (a node named "xml" holding its attributes) after a parse
  // that met one; otherwise what it held before.
  bool HasXMLNode() const { return xml_node_.has_value(); }
  clsXMLNode XMLNode() const;
  void SetXMLNode(clsXMLNode node) { xml_node_ = std::move(node); }

  bool DeclarationSeen() const { return declaration_seen_; }

 private:
  std::optional<clsXMLNode> parent_node_;
  std::optional<clsXMLNode> xml_node_;
  bool declaration_seen_ = false;
};

}  // namespace document
