/*
 * Turns rigid body constraint flags into text and back, as names joined by bars. Both directions
 * use one name table: writing walks it in order and drops the bits each name covers, while reading
 * splits at the bars and ORs the words' bits together.
 */
#include <cctype>
#include <cstdlib>
#include <utility>

#include "platform/physics/rigidbody.h"

namespace vorn {
namespace {

using C = RigidbodyConstraints;

struct Named {
  const char* name;
  C bits;
};
// Wider groups first, so a name covers as many bits as it can.
constexpr Named kNames[] = {
    {"FreezeAll", C::FreezeAll},
    {"FreezePosition", C::FreezePosition},
    {"FreezeRotation", C::FreezeRotation},
    {"FreezePositionX", C::FreezePositionX},
    {"FreezePositionY", C::FreezePositionY},
    {"FreezePositionZ", C::FreezePositionZ},
    {"FreezeRotationX", C::FreezeRotationX},
    {"FreezeRotationY", C::FreezeRotationY},
    {"FreezeRotationZ", C::FreezeRotationZ},
};

std::string trim(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  return s.substr(i);
}

bool parseOne(const std::string& word, C& out) {
  if (word == "None") return true;
  for (const Named& n : kNames)
    if (word == n.name) {
      out = out | n.bits;
      return true;
    }
  // Not a known name, so only a whole, non-negative decimal number will do. The empty word needs
  // its own test, because strtol leaves end at the terminator there too.
  char* end = nullptr;
  long v = std::strtol(word.c_str(), &end, 10);
  if (word.empty() || *end != '\0' || v < 0) return false;
  out = out | (static_cast<C>(static_cast<uint32_t>(v)) & C::FreezeAll);
  return true;
}

}  // namespace

std::string constraintsName(RigidbodyConstraints c) {
  c = c & C::FreezeAll;
  if (c == C::None) return "None";
  std::string out;
  for (const Named& n : kNames) {
    if (!hasAll(c, n.bits)) continue;
    if (!out.empty()) out += "|";
    out += n.name;
    // Stops narrower names from repeating covered bits: all position axes plus rotation X give
    // "FreezePosition|FreezeRotationX".
    c = c & ~n.bits;
  }
  return out;
}

bool parseConstraints(const std::string& text, RigidbodyConstraints& out) {
  C result = C::None;
  size_t start = 0;
  // With <=, empty text or a trailing bar yields an empty last word, which parseOne rejects.
  while (start <= text.size()) {
    size_t bar = text.find('|', start);
    std::string word = trim(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (!parseOne(word, result)) return false;
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  // Set only after every word has parsed, so a failure leaves the caller's value alone.
  out = result;
  return true;
}

}  // namespace vorn
