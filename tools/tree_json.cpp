#include "tools/tree_json.h"

#include "tools/cp1252.h"

namespace check {

namespace {

void WriteAttributes(const document::clsXMLNode& node, JsonWriter* json) {
  json->Key("attributes").BeginArray();
  for (std::int32_t i = 1; i <= node.AttribCount(); ++i) {
    json->BeginArray();
    json->String(Cp1252ToUtf8(node.AttributeName(i))).String(Cp1252ToUtf8(node.AttributeValue(i)));
    json->EndArray();
  }
  json->EndArray();
}

}  // namespace

void WriteNode(const document::clsXMLNode& node, JsonWriter* json) {
  json->BeginObject().Key("name").String(Cp1252ToUtf8(node.Name()));
  WriteAttributes(node, json);
  json->Key("text").String(Cp1252ToUtf8(node.Text()));
  json->Key("children").BeginArray();
  for (std::int32_t i = 1; i <= node.ChildrenCount(); ++i) WriteNode(node.enumChild(i), json);
  json->EndArray().EndObject();
}

std::string TreeJson(const document::clsXMLParser& parser) {
  JsonWriter json;
  json.BeginObject().Key("declaration");
  if (parser.DeclarationSeen()) {
    json.BeginObject();
    WriteAttributes(parser.XMLNode(), &json);
    json.EndObject();
  } else {
    json.Null();
  }
  json.Key("root");
  WriteNode(parser.ParentNode(), &json);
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
