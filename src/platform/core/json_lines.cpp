#include "platform/core/json_lines.h"

#include <algorithm>
#include <iterator>

namespace vorn::core_detail {
using nlohmann::json;

int JsonLines::lineOf(const json& obj) const {
  const auto* o = obj.get_ptr<const json::object_t*>();
  for (const ObjectLine& e : objects_)
    if (o && e.object == o) return e.line;
  return 0;
}

int JsonLines::lineOf(const json& obj, std::string_view key) const {
  const auto* o = obj.get_ptr<const json::object_t*>();
  for (const KeyLine& e : keys_)
    if (o && e.object == o && *e.key == key) return e.line;
  return lineOf(obj);
}

namespace {
// Reads characters for the parser and counts the lines it has passed.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* p, int* line) : p_(p), line_(line) {}
  const char& operator*() const { return *p_; }
  CountingIterator& operator++() {
    if (*p_++ == '\n') ++*line_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const CountingIterator& o) const { return p_ == o.p_; }
  bool operator!=(const CountingIterator& o) const { return p_ != o.p_; }

 private:
  const char* p_;
  int* line_;
};
}  // namespace

// Builds the document from the parser's events, noting where each object and key begins.
class LineTrackingParser {
 public:
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  LineTrackingParser(ParsedJson& out, const int& line) : out_(out), line_(line) {}

  bool null() { return place(nullptr); }
  bool boolean(bool v) { return place(v); }
  bool number_integer(number_integer_t v) { return place(v); }
  bool number_unsigned(number_unsigned_t v) { return place(v); }
  bool number_float(number_float_t v, const string_t&) { return place(v); }
  bool string(string_t& v) { return place(std::move(v)); }
  bool binary(binary_t& v) { return place(json::binary(std::move(v))); }
  bool start_object(std::size_t) {
    if (tooDeep()) return false;
    json* obj = placed(json::object());
    out_.lines.objects_.push_back({obj->get_ptr<json::object_t*>(), line_});
    stack_.push_back(obj);
    return true;
  }
  bool key(string_t& k) {
    if (stack_.back()->contains(k)) {
      error_ = "the key \"" + k + "\" appears twice in one object";
      return false;
    }
    key_ = std::move(k);
    keyLine_ = line_;
    return true;
  }
  bool end_object() {
    stack_.pop_back();
    return true;
  }
  bool start_array(std::size_t) {
    if (tooDeep()) return false;
    stack_.push_back(placed(json::array()));
    return true;
  }
  bool end_array() {
    stack_.pop_back();
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
    errorPosition_ = position;
    // The library's message names the byte; our caller adds the line and column.
    std::string what = ex.what();
    size_t colon = what.rfind(": ");
    error_ = colon == std::string::npos ? what : what.substr(colon + 2);
    return false;
  }
  const std::string& error() const { return error_; }
  // Bytes read when the parse stopped; for an error of ours (a repeated key) the line counter
  // already stands where it was found.
  size_t errorPosition() const { return errorPosition_; }

 private:
  bool tooDeep() {
    if (stack_.size() < kMaxJsonDepth) return false;
    error_ = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return true;
  }
  template <class V>
  bool place(V&& v) {
    placed(json(std::forward<V>(v)));
    return true;
  }
  // Puts `v` where the document is being built and returns where it now lives.
  json* placed(json v) {
    if (stack_.empty()) {
      out_.root = std::move(v);
      return &out_.root;
    }
    json& top = *stack_.back();
    if (top.is_array()) {
      top.push_back(std::move(v));
      return &top.back();
    }
    auto* object = top.get_ptr<json::object_t*>();
    auto it = object->emplace(std::move(key_), std::move(v)).first;
    out_.lines.keys_.push_back({object, &it->first, keyLine_});
    return &it->second;
  }

  ParsedJson& out_;
  const int& line_;
  std::vector<json*> stack_;
  std::string key_;
  int keyLine_ = 0;
  std::string error_;
  size_t errorPosition_ = std::string::npos;
};

ParsedJson parseWithLines(std::string_view text) {
  ParsedJson out;
  int line = 1;
  LineTrackingParser parser(out, line);
  CountingIterator first(text.data(), &line), last(text.data() + text.size(), &line);
  if (json::sax_parse(first, last, &parser)) return out;
  out.root = nullptr;
  if (parser.errorPosition() == std::string::npos) {  // found by us, between two of its tokens
    out.error = "line " + std::to_string(line) + ": " + parser.error();
    return out;
  }
  // The column of the byte the parser stopped at (it has read `consumed` bytes).
  size_t consumed = std::min(parser.errorPosition(), text.size());
  size_t lineStart = text.rfind('\n', consumed == 0 ? 0 : consumed - 1);
  size_t column = lineStart == std::string_view::npos ? consumed : consumed - lineStart - 1;
  out.error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + parser.error();
  return out;
}

}  // namespace vorn::core_detail
