// The node tree's building and editing: nodes made from a name, names, texts
// and attributes set, children added, trees compared. In a file of its own
// because the programs only read a parsed document: what they do not call
// stays out of them.
#include <vector>

#include "document/xml_node.h"
#include "document/xml_tree.h"

namespace document {

namespace detail {

std::uint32_t Tree::AddNode(std::string_view name) {
  NodeRecord record;
  record.name = Own(name);
  nodes.push_back(record);
  return static_cast<std::uint32_t>(nodes.size() - 1);
}

}  // namespace detail

namespace {

using detail::AttributeRecord;
using detail::NodeRecord;
using detail::Str;
using detail::Tree;

// Makes room for one more entry at the end of a node's run in `entries`: a
// run that is not the last one moves to the end first.
template <typename T>
void OpenRunEnd(detail::ChunkedArray<T>* entries, std::uint32_t* first, std::uint32_t count) {
  if (count == 0) {
    *first = static_cast<std::uint32_t>(entries->size());
  } else if (*first + count != entries->size()) {
    const auto moved_to = static_cast<std::uint32_t>(entries->size());
    entries->AppendCopy(*first, count);
    *first = moved_to;
  }
}

// Copies node `index` of `from` with its subtree into `to` (which may be the
// same tree) and returns the copy's number.
std::uint32_t CopySubtree(const Tree& from, std::uint32_t index, Tree* to) {
  const bool same = &from == to;
  auto copy = [&](Str s) { return same ? s : to->Own(s.view()); };
  const NodeRecord source = from.nodes[index];
  NodeRecord record;
  record.name = copy(source.name);
  record.text = copy(source.text);
  record.first_attribute = static_cast<std::uint32_t>(to->attributes.size());
  record.attribute_count = source.attribute_count;
  for (std::uint32_t i = 0; i < source.attribute_count; ++i) {
    const AttributeRecord a = from.attributes[source.first_attribute + i];
    to->attributes.push_back({copy(a.name), copy(a.value)});
  }
  const auto copied = static_cast<std::uint32_t>(to->nodes.size());
  to->nodes.push_back(record);
  std::vector<std::uint32_t> children;
  children.reserve(source.child_count);
  for (std::uint32_t i = 0; i < source.child_count; ++i) {
    children.push_back(CopySubtree(from, from.children[source.first_child + i], to));
  }
  to->nodes[copied].first_child = static_cast<std::uint32_t>(to->children.size());
  to->nodes[copied].child_count = source.child_count;
  for (std::uint32_t child : children) to->children.push_back(child);
  return copied;
}

bool SameSubtree(const Tree& ta, std::uint32_t a, const Tree& tb, std::uint32_t b) {
  const NodeRecord& ra = ta.nodes[a];
  const NodeRecord& rb = tb.nodes[b];
  if (ra.name.view() != rb.name.view() || ra.text.view() != rb.text.view() ||
      ra.attribute_count != rb.attribute_count || ra.child_count != rb.child_count) {
    return false;
  }
  for (std::uint32_t i = 0; i < ra.attribute_count; ++i) {
    const AttributeRecord& x = ta.attributes[ra.first_attribute + i];
    const AttributeRecord& y = tb.attributes[rb.first_attribute + i];
    if (x.name.view() != y.name.view() || x.value.view() != y.value.view()) return false;
  }
  for (std::uint32_t i = 0; i < ra.child_count; ++i) {
    if (!SameSubtree(ta, ta.children[ra.first_child + i], tb, tb.children[rb.first_child + i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

clsXMLNode::clsXMLNode(std::string_view name) : tree_(std::make_shared<Tree>()) {
  index_ = tree_->AddNode(name);
}

void clsXMLNode::SetName(std::string_view name) { tree_->nodes[index_].name = tree_->Own(name); }

void clsXMLNode::SetText(std::string_view text) { tree_->nodes[index_].text = tree_->Own(text); }

void clsXMLNode::addChild(const clsXMLNode& child) {
  const std::uint32_t copied = CopySubtree(*child.tree_, child.index_, tree_.get());
  NodeRecord& record = tree_->nodes[index_];
  OpenRunEnd(&tree_->children, &record.first_child, record.child_count);
  tree_->children.push_back(copied);
  ++record.child_count;
}

void clsXMLNode::setAttribute(std::string_view attribName, std::string_view Value) {
  NodeRecord& record = tree_->nodes[index_];
  for (std::uint32_t i = 0; i < record.attribute_count; ++i) {
    AttributeRecord& a = tree_->attributes[record.first_attribute + i];
    if (SameNameIgnoringCase(a.name.view(), attribName)) {
      a.value = tree_->Own(Value);
      return;
    }
  }
  const AttributeRecord added{tree_->Own(attribName), tree_->Own(Value)};
  OpenRunEnd(&tree_->attributes, &record.first_attribute, record.attribute_count);
  tree_->attributes.push_back(added);
  ++record.attribute_count;
}

bool operator==(const clsXMLNode& a, const clsXMLNode& b) {
  return SameSubtree(*a.tree_, a.index_, *b.tree_, b.index_);
}

}  // namespace document
