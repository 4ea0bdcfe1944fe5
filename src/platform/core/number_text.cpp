#include "platform/core/number_text.h"

#include <charconv>
#include <cstdlib>
#include <type_traits>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/core/quote.h"

namespace vorn {
namespace {

// Every int and unsigned is exact in a double, so these bounds compare exactly.
template <class I>
std::string wholeWhyNot(double d, const char* what) {
  constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<I>::max());
  if (!std::isfinite(d)) return "is not a finite number";
  if (std::floor(d) != d) return std::string("is not a whole number");
  if (d < lo || d > hi) return std::string("is out of range for ") + what;
  return {};
}

}  // namespace

std::string whyNotFit(double d, int&) { return wholeWhyNot<int>(d, "a whole number"); }
std::string whyNotFit(double d, unsigned&) { return wholeWhyNot<unsigned>(d, "a count"); }

std::string whyNotFit(double d, float&) {
  if (!std::isfinite(d)) return "is not a finite number";
  // Converting a double beyond the float range is undefined, not infinity.
  if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return "is out of range for a number";
  return {};
}

std::string whyNotFit(double d, double&) { return std::isfinite(d) ? std::string() : "is not a finite number"; }

template <class T>
std::string parseNumber(std::string_view text, T& out) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  // A second sign ("+-1") is not a number; from_chars would take "-1" after the '+'.
  if (digits.size() != text.size() && !digits.empty() && digits.front() == '-') digits = {};
  double d = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), d);
  if (digits.empty() || end != digits.data() + digits.size() || (ec != std::errc() && ec != std::errc::result_out_of_range))
    return quoteShort(text) + (std::is_integral_v<T> ? " is not a whole number" : " is not a number");
  bool overflow = false;
  if (ec == std::errc::result_out_of_range) {
    // Too small rounds towards 0 and is fine; too large is refused for every type.
    d = std::strtod(std::string(digits).c_str(), nullptr);
    overflow = std::isinf(d);
    if (overflow) d = std::copysign(std::numeric_limits<double>::max(), d);
  }
  T probe{};
  std::string why = overflow && std::is_same_v<T, double> ? "is out of range for a number" : whyNotFit(d, probe);
  if (!why.empty()) return quoteShort(text) + " " + why;
  out = static_cast<T>(d);
  return {};
}

template std::string parseNumber<int>(std::string_view, int&);
template std::string parseNumber<unsigned>(std::string_view, unsigned&);
template std::string parseNumber<float>(std::string_view, float&);
template std::string parseNumber<double>(std::string_view, double&);

}  // namespace vorn
