// clsXMLNode: one element of a parsed document (or its declaration), with its
// attributes, its text and its child elements. A plain value: copying a node
// copies its whole subtree, and a node has no link to its parent.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace document {

// A child or attribute number outside 1..count.
class SubscriptError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// Names compare ignoring the letter case of A-Z: the only letters a name can
// hold when it comes from the parser.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

class clsXMLNode {
 public:
  struct Attribute {
    std::string name;
    std::string value;
  };

  clsXMLNode() = default;
  explicit clsXMLNode(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Empty for a parsed element that has children or no content.
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  std::int32_t ChildrenCount() const { return static_cast<std::int32_t>(children_.size()); }
  // Children count from 1; any other number throws SubscriptError.
  const clsXMLNode& enumChild(std::int32_t number) const;
  clsXMLNode& enumChild(std::int32_t number);
  void addChild(clsXMLNode child) { children_.push_back(std::move(child)); }

  std::int32_t AttribCount() const { return static_cast<std::int32_t>(attributes_.size()); }
  // Attributes count from 1 in the order first seen; any other number throws
  // SubscriptError.
  const std::string& AttributeName(std::int32_t number) const;
  // Value of the attribute whose name matches ignoring letter case, else
  // `Default`.
  std::string getAttribute(std::string_view attribName, std::string_view Default) const;
  // Replaces the value of the attribute that matches ignoring letter case (its
  // name keeps the letter case first written), or appends a new attribute.
  void setAttribute(std::string_view attribName, std::string_view Value);

  const std::vector<Attribute>& Attributes() const { return attributes_; }
  const std::vector<clsXMLNode>& Children() const { return children_; }

  // Equal names, texts, attributes (in order, names compared exactly) and
  // children.
  friend bool operator==(const clsXMLNode& a, const clsXMLNode& b);
  friend bool operator!=(const clsXMLNode& a, const clsXMLNode& b) { return !(a == b); }

 private:
  friend class TreeBuilder;

  std::string name_;
  std::string text_;
  std::vector<Attribute> attributes_;
  std::vector<clsXMLNode> children_;
};

}  // namespace document
