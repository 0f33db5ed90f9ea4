// A tiny JSON reader for the tests: enough to see that autorun-check's output
// is JSON and to look into it. Throws std::runtime_error (or std::out_of_range,
// std::bad_variant_access) on anything else.
#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace test_json {

struct Json;
using JsonObject = std::map<std::string, Json>;
using JsonArray = std::vector<Json>;
// Holds one parsed value. Each accessor throws std::bad_variant_access on the wrong type, and at()
// throws std::out_of_range for an absent key or index, so a test fails on any unexpected shape.
struct Json {
  std::variant<std::nullptr_t, bool, double, std::string, JsonArray, JsonObject> value;
  const Json& operator[](const std::string& key) const {
    return std::get<JsonObject>(value).at(key);
  }
  const Json& operator[](std::size_t i) const { return std::get<JsonArray>(value).at(i); }
  const std::string& str() const { return std::get<std::string>(value); }
  double num() const { return std::get<double>(value); }
  bool flag() const { return std::get<bool>(value); }
  bool null() const { return std::holds_alternative<std::nullptr_t>(value); }
  // Counts array elements or object keys; any other type throws from get<JsonObject>.
  std::size_t size() const {
    return std::holds_alternative<JsonArray>(value) ? std::get<JsonArray>(value).size()
                                                    : std::get<JsonObject>(value).size();
  }
};

// A recursive-descent reader over text_, with at_ as its position. Each step skips blanks first
// and advances at_ only over what it consumed.
class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : text_(text) {}
  Json Document() {
    Json json = Value();
    Blanks();
    // Text left over after the single top-level value is rejected.
    if (at_ != text_.size()) Fail();
    return json;
  }

 private:
  [[noreturn]] void Fail() { throw std::runtime_error("not JSON at " + std::to_string(at_)); }
  void Blanks() {
    while (at_ < text_.size() && std::string(" \t\r\n").find(text_[at_]) != std::string::npos)
      ++at_;
  }
  // Compares only up to the end of text_, so a word cut short fails without throwing. at_ moves
  // only on a match.
  bool Take(const std::string& word) {
    Blanks();
    if (text_.compare(at_, word.size(), word) != 0) return false;
    at_ += word.size();
    return true;
  }
  void Expect(const std::string& word) {
    if (!Take(word)) Fail();
  }
  std::string String() {
    Expect("\"");
    std::string out;
    while (at_ < text_.size() && text_[at_] != '"') {
      char c = text_[at_++];
      if (static_cast<unsigned char>(c) < 0x20) Fail();
      if (c == '\\') {
        if (at_ >= text_.size()) Fail();
        c = text_[at_++];
        const std::string from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
        if (c == 'u') {
          const unsigned code = std::stoul(text_.substr(at_, 4), nullptr, 16);
          if (code >= 0x80) Fail();  // the writer escapes control characters only
          out += static_cast<char>(code);
          at_ += 4;
          continue;
        }
        if (from.find(c) == std::string::npos) Fail();
        c = to[from.find(c)];
      }
      out += c;
    }
    Expect("\"");
    return out;
  }
  // Dispatches on the next token. Anything else is read by std::stod, which throws
  // std::invalid_argument when no number is there.
  Json Value() {
    Blanks();
    if (at_ >= text_.size()) Fail();
    const char c = text_[at_];
    if (c == '"') return {String()};
    if (Take("null")) return {nullptr};
    if (Take("true")) return {true};
    if (Take("false")) return {false};
    if (Take("{")) {
      JsonObject object;
      if (!Take("}")) {
        do {
          Blanks();
          std::string key = String();
          Expect(":");
          // A repeated key keeps the last value.
          object[key] = Value();
        } while (Take(","));
        Expect("}");
      }
      return {object};
    }
    if (Take("[")) {
      JsonArray array;
      if (!Take("]")) {
        do array.push_back(Value());
        while (Take(","));
        Expect("]");
      }
      return {array};
    }
    std::size_t used = 0;
    const double number = std::stod(text_.substr(at_), &used);
    at_ += used;
    return {number};
  }

  // Held by reference, so the string must outlive the reader; ReadJson's temporary reader does not
  // outlast its argument.
  const std::string& text_;
  std::size_t at_ = 0;
};

inline Json ReadJson(const std::string& text) { return JsonReader(text).Document(); }

}  // namespace test_json
