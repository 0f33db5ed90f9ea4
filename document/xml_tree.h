// The flat storage behind clsXMLNode. Internal to the document library.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace document::detail {

// A string held elsewhere in the tree: in the parsed bytes or in `owned`.
struct Str {
  const char* data = nullptr;
  std::size_t size = 0;
  std::string_view view() const { return std::string_view(data, size); }
};

// The attributes and the children of a node are each one run of consecutive
// entries; a run that has to grow and is not the last moves to the end.
struct NodeRecord {
  Str name;
  Str text;
  std::uint32_t first_attribute = 0;
  std::uint32_t attribute_count = 0;
  std::uint32_t first_child = 0;  // index into Tree::children
  std::uint32_t child_count = 0;
};

struct AttributeRecord {
  Str name;
  Str value;
};

// An array that grows by whole chunks: nothing is moved or copied as it
// grows, and chunks are small enough for the heap to reuse them from one
// parse to the next.
template <typename T>
class ChunkedArray {
 public:
  std::size_t size() const { return size_; }
  T& operator[](std::size_t i) { return chunks_[i >> kShift][i & kMask]; }
  const T& operator[](std::size_t i) const { return chunks_[i >> kShift][i & kMask]; }
  void push_back(const T& value) {
    if ((size_ >> kShift) == chunks_.size()) chunks_.emplace_back(new T[kChunk]);
    (*this)[size_++] = value;
  }
  // The run [first, first + count) copied to the end.
  void AppendCopy(std::size_t first, std::size_t count) {
    const std::vector<T> run = Copy(first, count);
    for (const T& value : run) push_back(value);
  }
  std::vector<T> Copy(std::size_t first, std::size_t count) const {
    std::vector<T> run;
    run.reserve(count);
    for (std::size_t i = 0; i < count; ++i) run.push_back((*this)[first + i]);
    return run;
  }

 private:
  static constexpr unsigned kShift = 8;
  static constexpr std::size_t kChunk = std::size_t{1} << kShift;
  static constexpr std::size_t kMask = kChunk - 1;
  std::vector<std::unique_ptr<T[]>> chunks_;
  std::size_t size_ = 0;
};

struct Tree {
  std::string bytes;              // the parsed document
  std::deque<std::string> owned;  // strings set after the parse (stable addresses)
  ChunkedArray<NodeRecord> nodes;
  ChunkedArray<AttributeRecord> attributes;
  ChunkedArray<std::uint32_t> children;  // node numbers

  Str Own(std::string_view text) {
    if (text.empty()) return Str{};
    owned.emplace_back(text);
    return Str{owned.back().data(), owned.back().size()};
  }
  std::uint32_t AddNode(std::string_view name);
};

}  // namespace document::detail

namespace document {
class clsXMLNode;
}

namespace document::detail {

// Parses the bytes `tree` holds into it; the root element and the declaration
// (when there is one) come back as nodes of that tree.
void ParseInto(std::shared_ptr<Tree> tree, std::optional<clsXMLNode>* root,
               std::optional<clsXMLNode>* declaration, bool* declaration_seen);

}  // namespace document::detail
