// Any bytes: the encoding the readers decide on agrees with the bytes; the
// parser gives a tree or one of its errors for the text they parse, and a tree
// that it saves (in both forms) reads back as the same tree.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/text_encoding.h"
#include "document/utf8.h"
#include "document/xml_parser.h"

namespace {

// Printing the broken promise before abort() leaves the reason beside the crash the fuzzer records
// for that input.
void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "fuzz_parser: %s\n", what);
    std::abort();
  }
}

// What Parse promises about a tree it built.
void CheckParsedNode(const document::clsXMLNode& node) {
  // Every node either holds text or has children; a node with empty text and no children passes
  // too.
  Check(node.Text().empty() || node.ChildrenCount() == 0, "text and children in one node");
  // Attributes are numbered from 1 to AttribCount inclusive, and each pair is compared once (i <
  // j), case ignored.
  for (int i = 1; i <= node.AttribCount(); ++i) {
    for (int j = i + 1; j <= node.AttribCount(); ++j) {
      Check(!document::SameNameIgnoringCase(node.AttributeName(i), node.AttributeName(j)),
            "two attributes of one name");
    }
  }
  for (int i = 1; i <= node.ChildrenCount(); ++i) CheckParsedNode(node.enumChild(i));
}

// What the one decision of a document's encoding promises.
void CheckEncoding(std::string_view bytes, const document::DocumentText& read) {
  using document::EncodingSign;
  // substr clamps to the input's length, so input shorter than the mark is never taken as marked.
  const bool marked = bytes.substr(0, 3) == document::kUtf8ByteOrderMark;
  Check((read.sign == EncodingSign::kByteOrderMark) == marked, "the mark decides first");
  Check(read.text == bytes.substr(marked ? 3 : 0), "only the mark is taken off");
  Check((read.encoding == document::TextEncoding::kUtf8) == (read.sign != EncodingSign::kNone),
        "UTF-8 exactly when something says so");
  // Validity and the multi-byte test look at the whole input, mark included. Pure ASCII is valid
  // but has no multi-byte sequence, so it may be read as ANSI.
  const bool valid = !document::FindNonUtf8Byte(bytes);
  const bool multi_byte = document::FindUtf8Sequence(bytes).has_value();
  if (read.sign == EncodingSign::kUtf8Bytes) Check(valid && multi_byte, "UTF-8 bytes that are not");
  if (read.sign == EncodingSign::kNone) Check(!(valid && multi_byte), "UTF-8 taken as ANSI");
  // Only valid UTF-8 is sent through wide text, since only it is expected to come back byte for
  // byte.
  if (valid) {
    std::string again;
    Check(document::WideToUtf8(document::Utf8ToWide(read.text), &again) && again == read.text,
          "UTF-8 does not come back through wide text");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  // The encoding is decided once, and the parser then sees only the text with the mark already
  // removed.
  const document::DocumentText read = document::ReadDocumentText(file);
  CheckEncoding(file, read);
  const std::string_view bytes = read.text;
  document::clsXMLParser parser;
  try {
    parser.ParseBytes(bytes);
  } catch (const document::ParseError& e) {
    // Any ParseError must carry one of these three numbers, and the parser must keep no partial
    // tree.
    Check(e.Number() == document::kExpectedError || e.Number() == document::kTagMismatchError ||
              e.Number() == document::kNestingTooDeep,
          "unknown error number");
    Check(!parser.HasParentNode(), "a failed parse left a tree");
    return 0;
  }
  CheckParsedNode(parser.ParentNode());
  // The tree is saved in both forms. The second argument is 1 for the compact form and 0 for the
  // pretty one, and each saved text must parse again into an equal tree.
  for (bool pretty : {false, true}) {
    document::clsXMLParser again;
    try {
      again.ParseBytes(parser.SaveBytes(pretty, pretty ? 0 : 1));
    } catch (const document::ParseError&) {
      Check(false, "a saved tree does not read back");
    }
    Check(again.ParentNode() == parser.ParentNode(), "a saved tree reads back differently");
    Check(again.DeclarationSeen() == parser.DeclarationSeen(), "the declaration was lost");
    // The declaration node is compared only when the first parse saw one; otherwise only its
    // absence must carry over.
    if (parser.DeclarationSeen()) {
      Check(again.XMLNode() == parser.XMLNode(), "the declaration reads back differently");
    }
  }
  return 0;
}
