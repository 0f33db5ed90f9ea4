// Any bytes: the parser gives a tree or one of its errors, and a tree that it
// saves (in both forms) reads back as the same tree.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "document/xml_parser.h"

namespace {

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "fuzz_parser: %s\n", what);
    std::abort();
  }
}

// What Parse promises about a tree it built.
void CheckParsedNode(const document::clsXMLNode& node) {
  Check(node.Text().empty() || node.ChildrenCount() == 0, "text and children in one node");
  for (int i = 1; i <= node.AttribCount(); ++i) {
    for (int j = i + 1; j <= node.AttribCount(); ++j) {
      Check(!document::SameNameIgnoringCase(node.AttributeName(i), node.AttributeName(j)),
            "two attributes of one name");
    }
  }
  for (int i = 1; i <= node.ChildrenCount(); ++i) CheckParsedNode(node.enumChild(i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  document::clsXMLParser parser;
  try {
    parser.ParseBytes(bytes);
  } catch (const document::ParseError& e) {
    Check(e.Number() == document::kExpectedError || e.Number() == document::kTagMismatchError ||
              e.Number() == document::kNestingTooDeep,
          "unknown error number");
    Check(!parser.HasParentNode(), "a failed parse left a tree");
    return 0;
  }
  CheckParsedNode(parser.ParentNode());
  for (bool pretty : {false, true}) {
    document::clsXMLParser again;
    try {
      again.ParseBytes(parser.SaveBytes(pretty, pretty ? 0 : 1));
    } catch (const document::ParseError&) {
      Check(false, "a saved tree does not read back");
    }
    Check(again.ParentNode() == parser.ParentNode(), "a saved tree reads back differently");
    Check(again.DeclarationSeen() == parser.DeclarationSeen(), "the declaration was lost");
    if (parser.DeclarationSeen()) {
      Check(again.XMLNode() == parser.XMLNode(), "the declaration reads back differently");
    }
  }
  return 0;
}
