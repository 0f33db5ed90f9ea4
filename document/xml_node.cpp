/*
 * clsXMLNode is a light handle, a tree pointer and a node index, whose accessors read node and
 * attribute records from the tree's shared arrays. Children and attributes are numbered from 1 and
 * bounds-checked by Checked, which throws SubscriptError. getAttribute instead searches by name
 * and never throws for a missing attribute.
 */
#include "document/xml_node.h"

#include "document/xml_tree.h"

namespace document {

namespace {

using detail::AttributeRecord;
using detail::NodeRecord;

// Only ASCII letters are folded; bytes above 0x7F must match exactly.
char FoldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

[[noreturn]] void ThrowSubscript(const char* what, std::int32_t number, std::uint32_t count) {
  throw SubscriptError(std::string(what) + " number " + std::to_string(number) +
                       " is out of range (the node has " + std::to_string(count) + ")");
}

std::uint32_t Checked(const char* what, std::int32_t number, std::uint32_t count) {
  if (number < 1 || static_cast<std::uint32_t>(number) > count) {
    ThrowSubscript(what, number, count);
  }
  // Turns the 1-based number into an offset from 0; zero, negative numbers and numbers past the
  // count throw instead.
  return static_cast<std::uint32_t>(number) - 1;
}

}  // namespace

// Lengths must match first, so "Caption" never matches "Captions".
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

std::string_view clsXMLNode::Name() const { return tree_->nodes[index_].name.view(); }

std::string_view clsXMLNode::Text() const { return tree_->nodes[index_].text.view(); }

std::int32_t clsXMLNode::ChildrenCount() const {
  return static_cast<std::int32_t>(tree_->nodes[index_].child_count);
}

clsXMLNode clsXMLNode::enumChild(std::int32_t number) const {
  const NodeRecord& record = tree_->nodes[index_];
  const std::uint32_t i = Checked("child", number, record.child_count);
  // A node's children are a contiguous run of the tree's children array starting at first_child,
  // each entry a node index.
  return clsXMLNode(tree_, tree_->children[record.first_child + i]);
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

// The first attribute whose name matches ignoring ASCII case wins. Default comes back only when
// none matches, so an attribute present with an empty value gives "".
std::string clsXMLNode::getAttribute(std::string_view attribName, std::string_view Default) const {
  const NodeRecord& record = tree_->nodes[index_];
  for (std::uint32_t i = 0; i < record.attribute_count; ++i) {
    const AttributeRecord& a = tree_->attributes[record.first_attribute + i];
    if (SameNameIgnoringCase(a.name.view(), attribName)) return std::string(a.value.view());
  }
  return std::string(Default);
}

}  // namespace document
