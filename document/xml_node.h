// clsXMLNode: one element of a document tree (or a declaration), with its
// attributes, its text and its child elements.
//
// A node is a handle: copies of it refer to the same element, and the tree
// that holds the element lives as long as some handle to one of its nodes
// (or the parser that built it). A parsed tree is stored flat, with names and
// texts pointing into the document's bytes, so that parsing allocates almost
// nothing per element. The string views that Name, Text and AttributeName
// return stay valid as long as the tree lives.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace document {

// A child or attribute number outside 1..count.
class SubscriptError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// Names compare ignoring the letter case of A-Z: the only letters a name can
// hold when it comes from the parser.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

namespace detail {
struct Tree;
}

class clsXMLNode {
 public:
  // A new element, alone in a tree of its own.
  clsXMLNode() : clsXMLNode(std::string_view()) {}
  explicit clsXMLNode(std::string_view name);

  std::string_view Name() const;
  void SetName(std::string_view name);

  // Empty for a parsed element that has children or no content.
  std::string_view Text() const;
  void SetText(std::string_view text);

  std::int32_t ChildrenCount() const;
  // Children count from 1; any other number throws SubscriptError.
  clsXMLNode enumChild(std::int32_t number) const;
  // Appends a copy of `child` and its subtree as the last child.
  void addChild(const clsXMLNode& child);

  std::int32_t AttribCount() const;
  // Attributes count from 1 in the order first seen; any other number throws
  // SubscriptError.
  std::string_view AttributeName(std::int32_t number) const;
  // The value of the attribute with that number, the same way.
  std::string_view AttributeValue(std::int32_t number) const;
  // Value of the first attribute whose name matches ignoring letter case,
  // else `Default`.
  std::string getAttribute(std::string_view attribName, std::string_view Default) const;
  // Replaces the value of the attribute that matches ignoring letter case (its
  // name keeps the letter case first written), or appends a new attribute.
  void setAttribute(std::string_view attribName, std::string_view Value);

  // Same names, texts, attributes (in order, names compared exactly) and
  // children, wherever the two trees are stored.
  friend bool operator==(const clsXMLNode& a, const clsXMLNode& b);
  friend bool operator!=(const clsXMLNode& a, const clsXMLNode& b) { return !(a == b); }

 private:
  friend class TreeBuilder;
  clsXMLNode(std::shared_ptr<detail::Tree> tree, std::uint32_t index)
      : tree_(std::move(tree)), index_(index) {}

  std::shared_ptr<detail::Tree> tree_;
  std::uint32_t index_;
};

}  // namespace document
