#include "document/xml_node.h"

namespace document {

namespace {

char FoldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

[[noreturn]] void ThrowSubscript(const char* what, std::int32_t number, std::size_t count) {
  throw SubscriptError(std::string(what) + " number " + std::to_string(number) +
                       " is out of range (the node has " + std::to_string(count) + ")");
}

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

const clsXMLNode& clsXMLNode::enumChild(std::int32_t number) const {
  if (number < 1 || static_cast<std::size_t>(number) > children_.size()) {
    ThrowSubscript("child", number, children_.size());
  }
  return children_[static_cast<std::size_t>(number) - 1];
}

clsXMLNode& clsXMLNode::enumChild(std::int32_t number) {
  return const_cast<clsXMLNode&>(static_cast<const clsXMLNode*>(this)->enumChild(number));
}

const std::string& clsXMLNode::AttributeName(std::int32_t number) const {
  if (number < 1 || static_cast<std::size_t>(number) > attributes_.size()) {
    ThrowSubscript("attribute", number, attributes_.size());
  }
  return attributes_[static_cast<std::size_t>(number) - 1].name;
}

std::string clsXMLNode::getAttribute(std::string_view attribName, std::string_view Default) const {
  for (const Attribute& a : attributes_) {
    if (SameNameIgnoringCase(a.name, attribName)) return a.value;
  }
  return std::string(Default);
}

void clsXMLNode::setAttribute(std::string_view attribName, std::string_view Value) {
  for (Attribute& a : attributes_) {
    if (SameNameIgnoringCase(a.name, attribName)) {
      a.value.assign(Value);
      return;
    }
  }
  attributes_.push_back({std::string(attribName), std::string(Value)});
}

bool operator==(const clsXMLNode& a, const clsXMLNode& b) {
  if (a.name_ != b.name_ || a.text_ != b.text_ || a.attributes_.size() != b.attributes_.size() ||
      a.children_ != b.children_) {
    return false;
  }
  for (std::size_t i = 0; i < a.attributes_.size(); ++i) {
    if (a.attributes_[i].name != b.attributes_[i].name ||
        a.attributes_[i].value != b.attributes_[i].value) {
      return false;
    }
  }
  return true;
}

}  // namespace document
