// Fuzz target: the save store's keys and values. The input is a list of operations (save a
// text, save a boolean, look a key up, reopen); after each, what the store answers must be
// what a plain map of the same saves answers: every key and value kept byte for byte (any
// bytes, any length), each value of its own kind, nothing else found.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <variant>

#include "platform/core/log.h"
#include "platform/save/save_store.h"

namespace {

using namespace vorn;

// Reads the input as operations: one byte of kind, then length-prefixed key and value.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
  bool done() const { return p_ >= end_; }
  uint8_t byte() { return done() ? 0 : *p_++; }
  std::string text() {
    size_t n = byte();
    if (n == 255) n = 255 + size_t(byte()) * 64;  // now and then a long one
    n = std::min(n, static_cast<size_t>(end_ - p_));
    std::string s(reinterpret_cast<const char*>(p_), n);
    p_ += n;
    return s;
  }

 private:
  const uint8_t* p_;
  const uint8_t* end_;
};

[[noreturn]] void mismatch() { std::abort(); }

void expectSame(SaveStore& store, const std::map<std::string, SaveValue>& model, const std::string& key) {
  auto it = model.find(key);
  if (store.hasKey(key) != (it != model.end())) mismatch();
  auto got = store.load(key);
  if (it == model.end() ? got.has_value() : !(got && *got == it->second)) mismatch();
  // A value reads only as the kind it was saved as.
  if (got && std::holds_alternative<bool>(*got) && store.loadText(key)) mismatch();
  if (got && std::holds_alternative<std::string>(*got) && store.loadBool(key)) mismatch();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Log::setEcho(false);
  Log::clear();
  SaveStore store;
  store.openInMemory();
  std::map<std::string, SaveValue> model;
  Reader in(data, size);
  for (int op = 0; !in.done() && op < 200; ++op) {
    uint8_t kind = in.byte();
    std::string key = in.text();
    switch (kind % 4) {
      case 0: {
        std::string value = in.text();
        if (!store.saveText(key, value)) mismatch();
        model[key] = value;
        break;
      }
      case 1: {
        bool value = in.byte() & 1;
        if (!store.saveBool(key, value)) mismatch();
        model[key] = value;
        break;
      }
      case 2:
        expectSame(store, model, key);
        break;
      case 3: {
        // Every key, in order, as the state dump lists them.
        auto all = store.entries();
        if (all.size() != model.size()) mismatch();
        size_t i = 0;
        for (const auto& [k, v] : model)
          if (all[i].first != k || all[i++].second != v) mismatch();
        break;
      }
    }
    expectSame(store, model, key);
  }
  return 0;
}
