#include "platform/core/json_lines.h"

#include <iterator>

namespace vorn::core_detail {
using nlohmann::json;

int JsonLines::lineOf(const json& obj) const {
  const auto* o = obj.get_ptr<const json::object_t*>();
  auto it = o ? objects_.find(o) : objects_.end();
  return it == objects_.end() ? 0 : it->second.line;
}

int JsonLines::lineOf(const json& obj, std::string_view key) const {
  const auto* o = obj.get_ptr<const json::object_t*>();
  auto it = o ? objects_.find(o) : objects_.end();
  if (it == objects_.end()) return 0;
  for (const auto& [k, line] : it->second.keys)
    if (k == key) return line;
  return it->second.line;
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

  CountingIterator(const char* p, int* line, int* column) : p_(p), line_(line), column_(column) {}
  const char& operator*() const { return *p_; }
  CountingIterator& operator++() {
    if (*p_ == '\n') {
      ++*line_;
      *column_ = 0;
    } else {
      ++*column_;
    }
    ++p_;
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
  int* column_;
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
    out_.lines.objects_[obj->get_ptr<json::object_t*>()].line = line_;
    stack_.push_back(obj);
    return true;
  }
  bool key(string_t& k) {
    if (stack_.back()->contains(k)) {
      error_ = "the key \"" + k + "\" appears twice in one object";
      return false;
    }
    out_.lines.objects_[stack_.back()->get_ptr<json::object_t*>()].keys.emplace_back(k, line_);
    key_ = std::move(k);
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
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
    // The library's message names the byte; our caller adds the line and column.
    std::string what = ex.what();
    size_t colon = what.rfind(": ");
    error_ = colon == std::string::npos ? what : what.substr(colon + 2);
    return false;
  }
  const std::string& error() const { return error_; }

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
    json& slot = top[key_];
    slot = std::move(v);
    return &slot;
  }

  ParsedJson& out_;
  const int& line_;
  std::vector<json*> stack_;
  std::string key_;
  std::string error_;
};

ParsedJson parseWithLines(std::string_view text) {
  ParsedJson out;
  int line = 1, column = 0;
  LineTrackingParser parser(out, line);
  CountingIterator first(text.data(), &line, &column), last(text.data() + text.size(), &line, &column);
  bool ok = json::sax_parse(first, last, &parser);
  if (!ok) {
    out.root = nullptr;
    out.error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + parser.error();
  }
  return out;
}

}  // namespace vorn::core_detail
