/*
 * Checks names, types and signatures against the JNI grammar and converts strings between UTF-8
 * and UTF-16. The checks build on one another: parseSignature() and isFieldType() measure types
 * with fieldTypeLength(), which hands class names to isClassName(), and that tests the pieces
 * between separators as identifiers. The functions keep no state and report bad input through
 * false, 0, an empty result or U+FFFD.
 */
#include "platform/android/jni_text.h"

#include <cctype>

namespace vorn {

namespace {

constexpr size_t kMaxName = 512;
constexpr char16_t kReplacement = 0xFFFD;

// isalpha is undefined for negative char values, hence the cast; bytes above 0x7F are negative
// where char is signed.
bool identStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }
bool identChar(char c) { return identStart(c) || std::isdigit(static_cast<unsigned char>(c)); }

bool isIdentifier(std::string_view s) {
  if (s.empty() || !identStart(s[0])) return false;
  for (char c : s)
    if (!identChar(c)) return false;
  return true;
}

// Length of the field type at the start of `s`, or 0 if there is none.
size_t fieldTypeLength(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == '[') ++i;
  // The JVM allows at most 255 array dimensions.
  if (i >= s.size() || i > 255) return 0;
  if (std::string_view("ZBCSIJFD").find(s[i]) != std::string_view::npos) return i + 1;
  if (s[i] != 'L') return 0;
  size_t end = s.find(';', i);
  if (end == std::string_view::npos) return 0;
  std::string_view name = s.substr(i + 1, end - i - 1);
  // isClassName() accepts dots as well, but a JNI type needs slashes.
  if (name.find('.') != std::string_view::npos || !isClassName(name)) return 0;
  // Counts the semicolon: "Ljava/lang/String;I" gives 18, and parseSignature() goes on at the "I".
  return end + 1;
}

}  // namespace

bool isClassName(std::string_view name) {
  if (name.empty() || name.size() > kMaxName) return false;
  size_t start = 0;
  while (true) {
    size_t sep = name.find_first_of("./", start);
    // An empty piece is no identifier, so "a..b", ".a" and "a." are refused.
    if (!isIdentifier(name.substr(start, sep == std::string_view::npos ? sep : sep - start))) return false;
    if (sep == std::string_view::npos) return true;
    start = sep + 1;
  }
}

bool isMemberName(std::string_view name) { return name.size() <= kMaxName && isIdentifier(name); }

bool isFieldType(std::string_view type) {
  // "II" starts with a valid type of length 1 but is 2 long, so it is refused.
  return type.size() <= kMaxName && !type.empty() && fieldTypeLength(type) == type.size();
}

bool isReferenceType(std::string_view type) { return isFieldType(type) && (type[0] == 'L' || type[0] == '['); }

std::optional<JniSignature> parseSignature(std::string_view s) {
  if (s.size() > kMaxName || s.empty() || s[0] != '(') return std::nullopt;
  JniSignature sig;
  size_t i = 1;
  while (i < s.size() && s[i] != ')') {
    size_t n = fieldTypeLength(s.substr(i));
    if (n == 0) return std::nullopt;
    sig.params.emplace_back(s.substr(i, n));
    i += n;
  }
  // The loop also ends when the text runs out without a ")".
  if (i >= s.size()) return std::nullopt;
  std::string_view ret = s.substr(i + 1);
  if (ret != "V" && !isFieldType(ret)) return std::nullopt;
  sig.ret = std::string(ret);
  return sig;
}

std::string classNameOfType(std::string_view type) {
  if (type.size() < 3 || type.front() != 'L' || type.back() != ';') return {};
  return dottedName(type.substr(1, type.size() - 2));
}

std::string dottedName(std::string_view name) {
  std::string s(name);
  for (char& c : s)
    if (c == '/') c = '.';
  return s;
}

std::string slashedName(std::string_view name) {
  std::string s(name);
  for (char& c : s)
    if (c == '.') c = '/';
  return s;
}

std::u16string utf8ToUtf16(std::string_view in) {
  std::u16string out;
  size_t i = 0;
  while (i < in.size()) {
    auto b = static_cast<unsigned char>(in[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    // A sequence cut short by the end of the input is refused before its later bytes are read.
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < in.size() + (extra == 0 ? 1 : 0);
    for (int k = 1; ok && k <= extra; ++k) {
      auto c = static_cast<unsigned char>(in[i + static_cast<size_t>(k)]);
      ok = (c >> 6) == 0x2;
      cp = (cp << 6) | (c & 0x3F);
    }
    constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // `!ok` is tested first because `extra` may be -1, which must not index kMin. The other tests
    // refuse overlong forms, values above U+10FFFF and surrogates: C0 80 decodes to 0, below the
    // 0x80 that two bytes must reach.
    if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
      // Skips one byte only, so a good character after a broken lead byte is still read.
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      // U+1F600 leaves 0xF600, which splits into D83D and DE00.
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

std::string utf16ToUtf8(std::u16string_view in) {
  std::string out;
  for (size_t i = 0; i < in.size(); ++i) {
    char32_t cp = in[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (in[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      // An unpaired surrogate has no valid UTF-8 form.
      cp = kReplacement;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace vorn
