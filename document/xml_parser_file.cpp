// Parsing a document read from a file. In a file of its own: the programs read
// their documents through Windows and hand the parser the bytes, so the C
// library's file reading stays out of them.
#include <memory>

#include "document/file_io.h"
#include "document/xml_parser.h"
#include "document/xml_tree.h"

namespace document {

void clsXMLParser::Parse(const std::string& FileName) {
  auto tree = std::make_shared<detail::Tree>();
  tree->bytes = detail::ReadWholeFile(FileName);
  detail::ParseInto(std::move(tree), &parent_node_, &xml_node_, &declaration_seen_);
}

}  // namespace document
