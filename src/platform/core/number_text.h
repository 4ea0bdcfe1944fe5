// Numbers from text and from JSON, checked against the type they go into: a value that does
// not fit (out of range, a fraction for a whole number, NaN or infinite) is refused with the
// reason and never converted into something else.
//
//   int frames;
//   if (std::string why = parseNumber(word, frames); !why.empty()) throw ScriptError(why);
#pragma once
#include <string>
#include <string_view>

namespace vorn {

// Why `d` cannot be a T, or empty when it fits; the reason reads after the value it is about
// ("is out of range for a whole number (-2147483648 to 2147483647)").
std::string whyNotFit(double d, int&);
std::string whyNotFit(double d, unsigned&);
std::string whyNotFit(double d, float&);
std::string whyNotFit(double d, double&);

// `d` into `out` when it fits: empty on success, else the reason (see whyNotFit); `out` is
// left as it was on failure.
template <class T>
std::string fitNumber(double d, T& out) {
  std::string why = whyNotFit(d, out);
  if (why.empty()) out = static_cast<T>(d);
  return why;
}

// The whole of `text` (an optional sign, digits, a fraction, an exponent; "inf" and "nan" read
// but never fit) into `out`: empty on success, else a message quoting the text ("'1e10' is out
// of range for a whole number (...)", "'x' is not a number"). `out` is left as it was on failure.
template <class T>
std::string parseNumber(std::string_view text, T& out);

}  // namespace vorn
