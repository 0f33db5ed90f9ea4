// The parser's view of a document as JSON, with document text as UTF-8.
#pragma once

#include <string>

#include "document/xml_parser.h"
#include "tools/json.h"

namespace check {

// {"name": ..., "attributes": [[name, value], ...], "text": ..., "children": [...]}
void WriteNode(const document::clsXMLNode& node, JsonWriter* json);

// {"declaration": null or {"attributes": [...]}, "root": NODE} of a parsed
// document.
std::string TreeJson(const document::clsXMLParser& parser);

// {"error": {"number": N, "description": "..."}}
std::string ParseErrorJson(const document::ParseError& error);

}  // namespace check
