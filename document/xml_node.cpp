#include "document/xml_node.h"

#include <vector>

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

char FoldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

[[noreturn]] void ThrowSubscript(const char* what, std::int32_t number, std::uint32_t count) {
  throw SubscriptError(std::string(what) + " number " + std::to_string(number) +
                       " is out of range (the node has " + std::to_string(count) + ")");
}

std::uint32_t Checked(const char* what, std::int32_t number, std::uint32_t count) {
  if (number < 1 || static_cast<std::uint32_t>(number) > count) {
    ThrowSubscript(what, number, count);
  }
  return static_cast<std::uint32_t>(number) - 1;
}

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

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

clsXMLNode::clsXMLNode(std::string_view name) : tree_(std::make_shared<Tree>()) {
  index_ = tree_->AddNode(name);
}

std::string_view clsXMLNode::Name() const { return tree_->nodes[index_].name.view(); }

void clsXMLNode::SetName(std::string_view name) { tree_->nodes[index_].name = tree_->Own(name); }

std::string_view clsXMLNode::Text() const { return tree_->nodes[index_].text.view(); }

void clsXMLNode::SetText(std::string_view text) { tree_->nodes[index_].text = tree_->Own(text); }

std::int32_t clsXMLNode::ChildrenCount() const {
  return static_cast<std::int32_t>(tree_->nodes[index_].child_count);
}

clsXMLNode clsXMLNode::enumChild(std::int32_t number) const {
  const NodeRecord& record = tree_->nodes[index_];
  const std::uint32_t i = Checked("child", number, record.child_count);
  return clsXMLNode(tree_, tree_->children[record.first_child + i]);
}

void clsXMLNode::addChild(const clsXMLNode& child) {
  const std::uint32_t copied = CopySubtree(*child.tree_, child.index_, tree_.get());
  NodeRecord& record = tree_->nodes[index_];
  OpenRunEnd(&tree_->children, &record.first_child, record.child_count);
  tree_->children.push_back(copied);
  ++record.child_count;
}

std::int32_t clsXMLNode::AttribCount() const {
  return static_cast<std::int32_t>(tree_->nodes[index_].attribute_count);
}

std::string_view clsXMLNode::AttributeName(std::int32_t number) const {
  const NodeRecord& record = tree_->nodes[index_];
  const std::uint32_t i = Checked("attribute", number, record.attribute_count);
  return tree_->attributes[record.first_attribute + i].name.view();
}

std::string_view clsXMLNode::AttributeValue(std::int32_t number) const {
  const NodeRecord& record = tree_->nodes[index_];
  const std::uint32_t i = Checked("attribute", number, record.attribute_count);
  return tree_->attributes[record.first_attribute + i].value.view();
}

std::string clsXMLNode::getAttribute(std::string_view attribName, std::string_view Default) const {
  const NodeRecord& record = tree_->nodes[index_];
  for (std::uint32_t i = 0; i < record.attribute_count; ++i) {
    const AttributeRecord& a = tree_->attributes[record.first_attribute + i];
    if (SameNameIgnoringCase(a.name.view(), attribName)) return std::string(a.value.view());
  }
  return std::string(Default);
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
