#include "platform/math/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vorn::fmt {
namespace {
long long roundAway(double v) { return static_cast<long long>(std::llround(v)); }  // llround: halves away
}  // namespace

std::string hash(double v) {
  long long r = roundAway(v);
  return r == 0 ? std::string() : std::to_string(r);
}

std::string hashDot00(double v) {
  // Round to cents away from zero first, so 0.125 -> .13 like the format itself.
  long long cents = roundAway(v * 100.0);
  bool neg = cents < 0;
  unsigned long long a = static_cast<unsigned long long>(neg ? -cents : cents);
  unsigned long long whole = a / 100, frac = a % 100;
  char buf[48];
  if (whole == 0)
    std::snprintf(buf, sizeof buf, "%s.%02llu", neg ? "-" : "", frac);
  else
    std::snprintf(buf, sizeof buf, "%s%llu.%02llu", neg ? "-" : "", whole, frac);
  return buf;
}

std::string zero(double v) { return std::to_string(roundAway(v)); }

std::string general(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e15) return std::to_string((long long)v);
  // Values that came from a float read back as that float, so 0.1f prints "0.1".
  const bool isFloat = static_cast<double>(static_cast<float>(v)) == v;
  char buf[64];
  for (int prec = 6; prec <= 17; ++prec) {
    std::snprintf(buf, sizeof buf, "%.*g", prec, v);
    double back = std::strtod(buf, nullptr);
    if (isFloat ? static_cast<float>(back) == static_cast<float>(v) : back == v) break;
  }
  return buf;
}

std::string integer(long long v) { return std::to_string(v); }

std::string vector3(double x, double y, double z) {
  return "(" + general(x) + ", " + general(y) + ", " + general(z) + ")";
}

}  // namespace vorn::fmt
