/*
 * Turns a parsed document into JSON through one JsonWriter. TreeJson writes the declaration's
 * attributes, or null when no declaration was seen, and then the root element. WriteNode descends
 * the tree recursively and passes every name, attribute value and text through DocumentToUtf8 with
 * the document's encoding. ParseErrorJson writes a failure instead, passing its description
 * through Cp1252ToUtf8.
 */
#include "tools/tree_json.h"

#include "tools/cp1252.h"

namespace check {

namespace {

void WriteAttributes(const document::clsXMLNode& node, document::TextEncoding encoding,
                     JsonWriter* json) {
  json->Key("attributes").BeginArray();
  // Attributes are numbered from 1 up to AttribCount inclusive. A node without attributes still
  // writes an empty array, so the key is always present.
  for (std::int32_t i = 1; i <= node.AttribCount(); ++i) {
    json->BeginArray();
    json->String(DocumentToUtf8(node.AttributeName(i), encoding))
        .String(DocumentToUtf8(node.AttributeValue(i), encoding));
    json->EndArray();
  }
  json->EndArray();
}

}  // namespace

void WriteNode(const document::clsXMLNode& node, document::TextEncoding encoding,
               JsonWriter* json) {
  json->BeginObject().Key("name").String(DocumentToUtf8(node.Name(), encoding));
  WriteAttributes(node, encoding, json);
  json->Key("text").String(DocumentToUtf8(node.Text(), encoding));
  json->Key("children").BeginArray();
  // Children are numbered from 1 as well. The recursion goes as deep as the tree, and each child
  // is closed before the next one starts.
  for (std::int32_t i = 1; i <= node.ChildrenCount(); ++i) {
    WriteNode(node.enumChild(i), encoding, json);
  }
  json->EndArray().EndObject();
}

std::string TreeJson(const document::clsXMLParser& parser, document::TextEncoding encoding) {
  JsonWriter json;
  json.BeginObject().Key("declaration");
  if (parser.DeclarationSeen()) {
    json.BeginObject();
    WriteAttributes(parser.XMLNode(), encoding, &json);
    json.EndObject();
  } else {
    json.Null();
  }
  json.Key("root");
  WriteNode(parser.ParentNode(), encoding, &json);
  json.EndObject();
  return json.text();
}

std::string ParseErrorJson(const document::ParseError& error) {
  JsonWriter json;
  json.BeginObject().Key("error").BeginObject();
  json.Key("number").Number(error.Number());
  json.Key("description").String(Cp1252ToUtf8(error.Description()));
  json.EndObject().EndObject();
  return json.text();
}

}  // namespace check
