// The parser's view of a document as JSON, with document text as UTF-8.
#pragma once

#include <string>

#include "document/text_encoding.h"
#include "document/xml_parser.h"
#include "tools/json.h"

namespace check {

// {"name": ..., "attributes": [[name, value], ...], "text": ..., "children": [...]}
// of a node whose texts are in `encoding`.
void WriteNode(const document::clsXMLNode& node, document::TextEncoding encoding, JsonWriter* json);

// {"declaration": null or {"attributes": [...]}, "root": NODE} of a parsed
// document read in `encoding`.
std::string TreeJson(const document::clsXMLParser& parser, document::TextEncoding encoding);

// {"error": {"number": N, "description": "..."}}
std::string ParseErrorJson(const document::ParseError& error);

}  // namespace check
