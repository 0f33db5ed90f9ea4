#include "document/xml_parser.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

#include "document/xml_tree.h"

namespace document {

namespace {

// "`!@#$^_-:", the letters A-Z and a-z and the digits: what a name is made of.
constexpr std::array<bool, 256> MakeNameTable() {
  std::array<bool, 256> table{};
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = true;
  for (int c = 'a'; c <= 'z'; ++c) table[c] = true;
  for (int c = '0'; c <= '9'; ++c) table[c] = true;
  for (unsigned char c : std::string_view("`!@#$^_-:")) table[c] = true;
  return table;
}
constexpr std::array<bool, 256> kNameChar = MakeNameTable();

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Position(std::int64_t line, std::int64_t column) {
  return "\r\nLinea: " + std::to_string(line) +
         "\r\nCar\xE1"
         "cter: " +
         std::to_string(column);
}

// Attribute lists of a parsed element are merged by name ignoring case; past a
// few names a hash of the folded names keeps a hostile list from taking
// quadratic time.
constexpr std::size_t kLinearAttributeSearch = 8;

std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return folded;
}

}  // namespace

ParseError::ParseError(std::int32_t number, std::string description, std::int64_t line,
                       std::int64_t column)
    : std::runtime_error(description),
      number_(number),
      description_(std::move(description)),
      line_(line),
      column_(column) {}

FileError::FileError(std::string file_name, const std::string& action, const std::string& detail)
    : std::runtime_error("cannot " + action + " \"" + file_name + "\"" +
                         (detail.empty() ? "" : ": " + detail)),
      file_name_(std::move(file_name)) {}

// One parse over the bytes of `tree`, adding its records to it. The position
// rules are those of a reader that takes one character at a time: the column
// counts every character read and restarts at each CR that the white-space or
// comment skipper passes; only those CRs count as lines.
class TreeBuilder {
 public:
  explicit TreeBuilder(std::shared_ptr<detail::Tree> tree)
      : tree_(std::move(tree)), data_(tree_->bytes.data()), size_(tree_->bytes.size()) {
  }

  struct Result {
    clsXMLNode root;
    std::optional<clsXMLNode> declaration;
  };

  Result ParseDocument() {
    pos_ = 0;  // the first character is read
    SkipWhitespace();
    SkipComments();
    Expect('<');
    std::optional<clsXMLNode> declaration;
    if (Current() == '?') {
      Expect('?');
      if (!SameNameIgnoringCase(ReadName().view(), "xml")) Fail42("xml");
      declaration_seen_ = true;
      const std::uint32_t xml = NewNode(detail::Str{"xml", 3});
      ParseAttributes(xml);
      declaration = clsXMLNode(tree_, xml);
      Advance();  // past the ">"
      SkipWhitespace();
      SkipComments();
      Expect('<');
    }
    const detail::Str name = ReadName();
    const std::uint32_t root = ParseElement(name, 1);
    return Result{clsXMLNode(tree_, root), std::move(declaration)};
  }

 private:
  bool AtEnd() const { return pos_ >= size_; }
  // Past the end, a character that is in no class and equals no delimiter.
  char Current() const { return pos_ < size_ ? data_[pos_] : '\0'; }
  void Advance() {
    if (pos_ < size_) ++pos_;
  }
  std::int64_t Column() const {
    return static_cast<std::int64_t>(pos_ < size_ ? pos_ + 1 : size_) -
           static_cast<std::int64_t>(column_origin_);
  }
  void CountLine(std::size_t cr_at) {
    ++line_;
    column_origin_ = cr_at + 1;
  }

  [[noreturn]] void Fail42(std::string_view expected) const {
    throw ParseError(kExpectedError,
                     "Se Esperaba: " + std::string(expected) + Position(line_, Column()), line_,
                     Column());
  }
  [[noreturn]] void Fail43(std::string_view open_name) const {
    throw ParseError(
        kTagMismatchError,
        "No Coincide la etiqueta: '" + std::string(open_name) + "'" + Position(line_, Column() - 2),
        line_, Column() - 2);
  }
  [[noreturn]] void FailDepth() const {
    throw ParseError(kNestingTooDeep,
                     "Demasiados niveles de anidamiento (m\xE1ximo " + std::to_string(kMaxDepth) +
                         ")" + Position(line_, Column()),
                     line_, Column());
  }

  void SkipWhitespace() {
    while (pos_ < size_ && IsWhite(data_[pos_])) {
      if (data_[pos_] == '\r') CountLine(pos_);
      ++pos_;
    }
  }

  void Expect(char c) {
    if (Current() != c || AtEnd()) Fail42(std::string_view(&c, 1));
    Advance();
  }

  detail::Str ReadName() {
    const std::size_t start = pos_;
    while (pos_ < size_ && kNameChar[static_cast<unsigned char>(data_[pos_])]) ++pos_;
    const detail::Str name{data_ + start, pos_ - start};
    SkipWhitespace();
    return name;
  }

  detail::Str ReadUntil(char stop) {
    const std::size_t start = pos_;
    const void* found = std::memchr(data_ + pos_, stop, size_ - pos_);
    pos_ = found ? static_cast<std::size_t>(static_cast<const char*>(found) - data_) : size_;
    const detail::Str text{data_ + start, pos_ - start};
    SkipWhitespace();
    return text;
  }

  void SkipComments() {
    while (pos_ + 3 < size_ && data_[pos_] == '<' && data_[pos_ + 1] == '!' &&
           data_[pos_ + 2] == '-' && data_[pos_ + 3] == '-') {
      std::size_t i = pos_ + 4;
      for (;; ++i) {
        if (i >= size_) break;
        if (data_[i] == '\r') CountLine(i);
        if (data_[i] == '>' && i - pos_ >= 6 && data_[i - 1] == '-' && data_[i - 2] == '-') break;
      }
      pos_ = i;
      Advance();  // past the ">"
      SkipWhitespace();
    }
    SkipWhitespace();
  }

  std::uint32_t NewNode(detail::Str name) {
    if (tree_->nodes.size() >= UINT32_MAX) throw std::length_error("too many elements");
    detail::NodeRecord record;
    record.name = name;
    tree_->nodes.push_back(record);
    return static_cast<std::uint32_t>(tree_->nodes.size() - 1);
  }

  void ParseAttributes(std::uint32_t node) {
    const auto first = static_cast<std::uint32_t>(tree_->attributes.size());
    folded_index_.clear();
    while (!AtEnd() && Current() != '/' && Current() != '>') {
      SkipWhitespace();
      const detail::Str name = ReadName();
      Expect('=');
      Expect('"');
      const detail::Str value = ReadUntil('"');
      SetParsedAttribute(first, name, value);
      Expect('"');
      SkipWhitespace();
      if (declaration_seen_ && Current() == '?') Expect('?');
    }
    detail::NodeRecord& record = tree_->nodes[node];
    record.first_attribute = first;
    record.attribute_count = static_cast<std::uint32_t>(tree_->attributes.size() - first);
  }

  void SetParsedAttribute(std::uint32_t first, detail::Str name, detail::Str value) {
    auto& attributes = tree_->attributes;
    const std::size_t count = attributes.size() - first;
    if (count < kLinearAttributeSearch) {
      for (std::size_t i = first; i < attributes.size(); ++i) {
        if (SameNameIgnoringCase(attributes[i].name.view(), name.view())) {
          attributes[i].value = value;
          return;
        }
      }
    } else {
      if (folded_index_.empty()) {
        for (std::size_t i = first; i < attributes.size(); ++i) {
          folded_index_.emplace(FoldedName(attributes[i].name.view()), i);
        }
      }
      auto [it, added] = folded_index_.emplace(FoldedName(name.view()), attributes.size());
      if (!added) {
        attributes[it->second].value = value;
        return;
      }
    }
    attributes.push_back({name, value});
  }

  std::uint32_t ParseElement(detail::Str name, int depth) {
    if (depth > kMaxDepth) FailDepth();
    const std::uint32_t node = NewNode(name);
    SkipWhitespace();
    ParseAttributes(node);
    if (Current() != '>' || AtEnd()) {
      Expect('/');
      Expect('>');
      SkipWhitespace();
      return node;
    }
    Expect('>');
    SkipWhitespace();
    SkipComments();
    if (Current() != '<' || AtEnd()) {
      tree_->nodes[node].text = ReadUntil('<');
      Expect('<');
      Expect('/');
      if (!SameNameIgnoringCase(ReadName().view(), name.view())) Fail43(name.view());
      Expect('>');
      SkipWhitespace();
      return node;
    }
    // Children gather on a stack shared by all levels and become the node's
    // run once its end tag is read.
    const std::size_t base = pending_children_.size();
    for (;;) {
      Expect('<');
      SkipWhitespace();
      if (Current() == '/') {
        Expect('/');
        if (!SameNameIgnoringCase(ReadName().view(), name.view())) Fail43(name.view());
        Expect('>');
        break;
      }
      const detail::Str child_name = ReadName();
      pending_children_.push_back(ParseElement(child_name, depth + 1));
      SkipWhitespace();
      SkipComments();
      if (AtEnd()) Expect('<');
    }
    detail::NodeRecord& record = tree_->nodes[node];
    record.first_child = static_cast<std::uint32_t>(tree_->children.size());
    record.child_count = static_cast<std::uint32_t>(pending_children_.size() - base);
    for (std::size_t i = base; i < pending_children_.size(); ++i) {
      tree_->children.push_back(pending_children_[i]);
    }
    pending_children_.resize(base);
    SkipWhitespace();
    return node;
  }

  std::shared_ptr<detail::Tree> tree_;
  const char* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  std::int64_t line_ = 1;
  std::size_t column_origin_ = 0;
  bool declaration_seen_ = false;
  std::unordered_map<std::string, std::size_t> folded_index_;
  std::vector<std::uint32_t> pending_children_;
};

namespace {

void ParseInto(std::shared_ptr<detail::Tree> tree, std::optional<clsXMLNode>* root,
               std::optional<clsXMLNode>* declaration, bool* declaration_seen) {
  TreeBuilder::Result result = TreeBuilder(std::move(tree)).ParseDocument();
  *root = std::move(result.root);
  *declaration_seen = result.declaration.has_value();
  if (result.declaration) *declaration = std::move(result.declaration);
}

}  // namespace

void clsXMLParser::ParseBytes(std::string_view bytes) {
  auto tree = std::make_shared<detail::Tree>();
  tree->bytes.assign(bytes);
  ParseInto(std::move(tree), &parent_node_, &xml_node_, &declaration_seen_);
}

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string SystemReason() { return errno != 0 ? std::strerror(errno) : ""; }

std::string ReadWholeFile(const std::string& file_name) {
  errno = 0;
  File file(std::fopen(file_name.c_str(), "rb"));
  if (!file) throw FileError(file_name, "open", SystemReason());
  std::string bytes;
  try {
    char chunk[1 << 16];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.append(chunk, got);
  } catch (const std::bad_alloc&) {
    throw FileError(file_name, "hold in memory", "");
  } catch (const std::length_error&) {
    throw FileError(file_name, "hold in memory", "");
  }
  if (std::ferror(file.get())) throw FileError(file_name, "read", SystemReason());
  return bytes;
}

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

void clsXMLParser::Parse(const std::string& FileName) {
  auto tree = std::make_shared<detail::Tree>();
  tree->bytes = ReadWholeFile(FileName);
  ParseInto(std::move(tree), &parent_node_, &xml_node_, &declaration_seen_);
}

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
  const std::string bytes = SaveBytes(PrettyPrint, IdentType);
  errno = 0;
  File file(std::fopen(FileName.c_str(), "wb"));
  if (!file) throw FileError(FileName, "create", SystemReason());
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
    throw FileError(FileName, "write", SystemReason());
  }
  if (std::fclose(file.release()) != 0) throw FileError(FileName, "write", SystemReason());
}

clsXMLNode clsXMLParser::ParentNode() const {
  if (!parent_node_) throw MissingNodeError("the parser holds no root element");
  return *parent_node_;
}

clsXMLNode clsXMLParser::XMLNode() const {
  if (!xml_node_) throw MissingNodeError("the parser holds no declaration");
  return *xml_node_;
}

}  // namespace document
