/*
 * Parses a document held in memory into the flat tree. Parse or ParseBytes puts the bytes in a new
 * Tree, ParseInto runs one TreeBuilder over it, and the root and any declaration come back as
 * handles into that tree. TreeBuilder walks the bytes with a single position, recursing once per
 * element. Names, texts and values are Str spans into the tree's bytes, not copies. Each element's
 * attributes and children end up as consecutive runs. Syntax errors throw ParseError with line,
 * column and byte offset; the parser's fields are assigned only after a parse succeeds.
 */
#include "document/xml_parser.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "document/xml_tree.h"

namespace document {

namespace {

// "`!@#$^_-:", the letters A-Z and a-z and the digits: what a name is made of.
constexpr std::array<bool, 256> MakeNameTable() {
  // Value-initialised to all false, so every byte not set below, including all bytes from 128 up,
  // ends a name.
  std::array<bool, 256> table{};
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = true;
  for (int c = 'a'; c <= 'z'; ++c) table[c] = true;
  for (int c = '0'; c <= '9'; ++c) table[c] = true;
  for (unsigned char c : std::string_view("`!@#$^_-:")) table[c] = true;
  return table;
}
constexpr std::array<bool, 256> kNameChar = MakeNameTable();

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Puts the line and the column each on a CR LF line of their own after the description.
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

// Upper-cases only a-z, the same rule SameNameIgnoringCase applies, so "id" and "Id" share the
// hash key "ID".
std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return folded;
}

}  // namespace

ParseError::ParseError(std::int32_t number, std::string description, std::int64_t line,
                       std::int64_t column, std::size_t offset)
    : std::runtime_error(description),
      number_(number),
      description_(std::move(description)),
      line_(line),
      column_(column),
      offset_(offset) {}

// One parse over the bytes of `tree`, adding its records to it. The position
// rules are those of a reader that takes one character at a time: the column
// counts every character read and restarts at each CR that the white-space or
// comment skipper passes; only those CRs count as lines.
class TreeBuilder {
 public:
  // Every Str made during the parse points into tree_->bytes, so that buffer must not be
  // reassigned while the tree lives.
  explicit TreeBuilder(std::shared_ptr<detail::Tree> tree)
      : tree_(std::move(tree)), data_(tree_->bytes.data()), size_(tree_->bytes.size()) {}

  struct Result {
    clsXMLNode root;
    std::optional<clsXMLNode> declaration;
  };

  // Comments are skipped only before the declaration and before the root, and nothing after the
  // root's end tag is read.
  Result ParseDocument() {
    pos_ = 0;  // the first character is read
    SkipWhitespace();
    SkipComments();
    Expect('<');
    std::optional<clsXMLNode> declaration;
    if (Current() == '?') {
      Expect('?');
      // The name is compared ignoring case, so "XML" passes; any other name fails with error 42
      // naming "xml".
      if (!SameNameIgnoringCase(ReadName().view(), "xml")) Fail42("xml");
      // Lets ParseAttributes take a '?' after an attribute, so "?>" closes the declaration; the
      // flag stays set for the rest of the parse.
      declaration_seen_ = true;
      // The node's name comes from a literal, so it is lower-case "xml" whatever case the input
      // used.
      const std::uint32_t xml = NewNode(detail::Str{"xml", 3});
      ParseAttributes(xml);
      declaration = clsXMLNode(tree_, xml);
      // Steps over the character ParseAttributes stopped at.
      Advance();  // past the ">"
      SkipWhitespace();
      SkipComments();
      Expect('<');
    }
    const detail::Str name = ReadName();
    // The root is depth 1, so kMaxDepth counts the root as a level.
    const std::uint32_t root = ParseElement(name, 1);
    return Result{clsXMLNode(tree_, root), std::move(declaration)};
  }

 private:
  bool AtEnd() const { return pos_ >= size_; }
  // Past the end, a character that is in no class and equals no delimiter.
  char Current() const { return pos_ < size_ ? data_[pos_] : '\0'; }
  // Never moves past size_, so pos_ stays at most size_ and reads past the end go through
  // Current's '\0'.
  void Advance() {
    if (pos_ < size_) ++pos_;
  }
  // One-based column on the current line. With origin 0 and pos_ 4 the column is 5; after a CR at
  // byte 10 the origin is 11, so byte 11 is column 1.
  std::int64_t Column() const {
    return static_cast<std::int64_t>(pos_ < size_ ? pos_ + 1 : size_) -
           static_cast<std::int64_t>(column_origin_);
  }
  // The byte a column of the current line points at.
  std::size_t OffsetOf(std::int64_t column) const {
    // Inverse of Column; clamps at 0 when a column moved back, as in Fail43, would fall before the
    // first byte.
    const std::int64_t at = static_cast<std::int64_t>(column_origin_) + column - 1;
    return at < 0 ? 0 : static_cast<std::size_t>(at);
  }
  // Only CR counts, so CR LF counts as one line and a lone LF counts as none.
  void CountLine(std::size_t cr_at) {
    ++line_;
    column_origin_ = cr_at + 1;
  }

  [[noreturn]] void Fail42(std::string_view expected) const {
    throw ParseError(kExpectedError,
                     "Se Esperaba: " + std::string(expected) + Position(line_, Column()), line_,
                     Column(), OffsetOf(Column()));
  }
  [[noreturn]] void Fail43(std::string_view open_name) const {
    throw ParseError(
        kTagMismatchError,
        "No Coincide la etiqueta: '" + std::string(open_name) + "'" + Position(line_, Column() - 2),
        line_, Column() - 2, OffsetOf(Column() - 2));
  }
  [[noreturn]] void FailDepth() const {
    throw ParseError(kNestingTooDeep,
                     "Demasiados niveles de anidamiento (m\xE1ximo " + std::to_string(kMaxDepth) +
                         ")" + Position(line_, Column()),
                     line_, Column(), OffsetOf(Column()));
  }

  // Outside comments, this is the only place that counts lines; ReadUntil jumps over its text with
  // memchr and counts none.
  void SkipWhitespace() {
    while (pos_ < size_ && IsWhite(data_[pos_])) {
      if (data_[pos_] == '\r') CountLine(pos_);
      ++pos_;
    }
  }

  void Expect(char c) {
    // Consumes nothing on failure; the error names c and the current column.
    if (Current() != c || AtEnd()) Fail42(std::string_view(&c, 1));
    Advance();
  }

  // Returns an empty span when the current byte is no name character; callers compare or store it
  // as it is.
  detail::Str ReadName() {
    const std::size_t start = pos_;
    while (pos_ < size_ && kNameChar[static_cast<unsigned char>(data_[pos_])]) ++pos_;
    const detail::Str name{data_ + start, pos_ - start};
    SkipWhitespace();
    return name;
  }

  // The span stops before `stop`. Without a `stop`, it runs to the end and pos_ becomes size_, so
  // the caller's next Expect fails.
  detail::Str ReadUntil(char stop) {
    const std::size_t start = pos_;
    const void* found = std::memchr(data_ + pos_, stop, size_ - pos_);
    pos_ = found ? static_cast<std::size_t>(static_cast<const char*>(found) - data_) : size_;
    const detail::Str text{data_ + start, pos_ - start};
    SkipWhitespace();
    return text;
  }

  void SkipComments() {
    // An unclosed comment runs to the end. The i - pos_ >= 6 test keeps "<!-->" and "<!--->" open;
    // the shortest comment is "<!---->", whose '>' is at pos_ + 6.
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
    // Node numbers are 32-bit, so the tree stops before one would overflow.
    if (tree_->nodes.size() >= UINT32_MAX) throw std::length_error("too many elements");
    detail::NodeRecord record;
    record.name = name;
    tree_->nodes.push_back(record);
    return static_cast<std::uint32_t>(tree_->nodes.size() - 1);
  }

  void ParseAttributes(std::uint32_t node) {
    const auto first = static_cast<std::uint32_t>(tree_->attributes.size());
    // The map holds only this element's run. Children are parsed after this returns, so nothing
    // else appends to attributes meanwhile and the run stays consecutive.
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
      // Accepting '?' here is what lets the declaration end in "?>".
      if (declaration_seen_ && Current() == '?') Expect('?');
    }
    detail::NodeRecord& record = tree_->nodes[node];
    record.first_attribute = first;
    record.attribute_count = static_cast<std::uint32_t>(tree_->attributes.size() - first);
  }

  // A repeated name, ignoring case, keeps the first spelling and position and takes the last
  // value: a="1" A="2" gives one attribute a with value "2".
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
      // Filled once, when the run reaches kLinearAttributeSearch entries; the emplace below then
      // adds every new name, so the map stays complete for this element.
      if (folded_index_.empty()) {
        for (std::size_t i = first; i < attributes.size(); ++i) {
          folded_index_.emplace(FoldedName(attributes[i].name.view()), i);
        }
      }
      // Records attributes.size(), the slot the push_back below fills.
      auto [it, added] = folded_index_.emplace(FoldedName(name.view()), attributes.size());
      if (!added) {
        attributes[it->second].value = value;
        return;
      }
    }
    attributes.push_back({name, value});
  }

  // Called with the '<' and the name already read; the depth is checked before any node is added.
  std::uint32_t ParseElement(detail::Str name, int depth) {
    if (depth > kMaxDepth) FailDepth();
    const std::uint32_t node = NewNode(name);
    SkipWhitespace();
    ParseAttributes(node);
    // Anything but '>' after the attributes must be "/>".
    if (Current() != '>' || AtEnd()) {
      Expect('/');
      Expect('>');
      SkipWhitespace();
      return node;
    }
    Expect('>');
    SkipWhitespace();
    SkipComments();
    // Content that does not start with '<' is text, so an element holds text or children, never
    // both. "<a></a>" goes to the loop and ends with no children and no text.
    if (Current() != '<' || AtEnd()) {
      // Leading white space was skipped above but trailing white space stays: "<a>  hi  </a>"
      // gives text "hi  ".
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
      // White space may stand between '<' and the name or the '/'.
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
      // At the end, this fails with error 42 rather than looping without input.
      if (AtEnd()) Expect('<');
    }
    detail::NodeRecord& record = tree_->nodes[node];
    // Each child wrote its own run when it closed, so deeper runs come before their parent's in
    // Tree::children.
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
  // Byte at which column 1 of the current line starts.
  std::size_t column_origin_ = 0;
  bool declaration_seen_ = false;
  std::unordered_map<std::string, std::size_t> folded_index_;
  std::vector<std::uint32_t> pending_children_;
};

namespace detail {

void ParseInto(std::shared_ptr<detail::Tree> tree, std::optional<clsXMLNode>* root,
               std::optional<clsXMLNode>* declaration, bool* declaration_seen) {
  // If ParseDocument throws, nothing below runs and all three outputs keep what they held.
  TreeBuilder::Result result = TreeBuilder(std::move(tree)).ParseDocument();
  *root = std::move(result.root);
  *declaration_seen = result.declaration.has_value();
  // Without a declaration, the old node stays while declaration_seen turns false, so SaveBytes
  // writes none.
  if (result.declaration) *declaration = std::move(result.declaration);
}

}  // namespace detail

void clsXMLParser::ParseBytes(std::string_view bytes) {
  auto tree = std::make_shared<detail::Tree>();
  // The tree keeps its own copy of the bytes, so `bytes` need not outlive the parse.
  tree->bytes.assign(bytes);
  detail::ParseInto(std::move(tree), &parent_node_, &xml_node_, &declaration_seen_);
}

clsXMLNode clsXMLParser::ParentNode() const {
  if (!parent_node_) throw MissingNodeError("the parser holds no root element");
  // The copy is a handle sharing the parser's tree, so edits through it change what Save writes.
  return *parent_node_;
}

clsXMLNode clsXMLParser::XMLNode() const {
  if (!xml_node_) throw MissingNodeError("the parser holds no declaration");
  return *xml_node_;
}

}  // namespace document
