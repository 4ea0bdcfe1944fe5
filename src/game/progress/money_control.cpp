/*
 * Uses the counter's label as the working copy of the balance and the save store as its lasting
 * one. Every operation goes through label(), which loads the saved text once, then parses the
 * text, computes in 64 bits and writes label and store together. A label that is missing or does
 * not parse leaves the balance untouched.
 */
#include "game/progress/money_control.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "platform/audio/audio_source.h"
#include "platform/save/save_store.h"
#include "platform/ui/text.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(MoneyControl);

namespace {
constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
}  // namespace

std::optional<int32_t> MoneyControl::parseBalance(std::string_view text) {
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus, so one plus is removed first: "+12" gives 12.
  // The check on the next character keeps "+-5" from being read as -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int32_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Parsing has to use up the whole text, so "12a" is refused rather than read as 12, and a number
  // beyond 32 bits is refused too.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

void MoneyControl::start() { label(); }

Text* MoneyControl::label() {
  if (!loaded_) {
    loaded_ = true;
    money = gameObject().getComponent<Text>();
    SaveStore& saves = SaveStore::get(world());
    if (money && saves.hasKey(kMoneyKey)) {
      if (auto saved = saves.loadText(kMoneyKey)) money->text = *saved;
    }
  }
  return money.get();
}

std::optional<int32_t> MoneyControl::balance() {
  Text* t = label();
  if (!t) return std::nullopt;
  auto v = parseBalance(t->text);
  if (!v) logLine("MoneyControl: the balance '", t->text, "' is not a whole number; nothing changes");
  return v;
}

void MoneyControl::store(int64_t value) {
  if (value < kMin || value > kMax) {
    logLine("MoneyControl: the balance stops at the end of its range instead of ", std::to_string(value));
    value = std::clamp(value, kMin, kMax);
  }
  // The label is used without a null check: callers come here only after balance() has returned a
  // value, which needs a label.
  Text* t = label();
  t->text = std::to_string(value);
  SaveStore::get(world()).saveText(kMoneyKey, t->text);
}

void MoneyControl::AddMoney(int32_t amount) {
  auto b = balance();
  if (!b) return;
  // Widened before adding, so 2147483647 + 1 arrives in store() as 2147483648 and is clamped there
  // instead of overflowing.
  store(int64_t(*b) + amount);
  // Money coming in rings the counter's chime, when it has one.
  if (amount > 0)
    if (AudioSource* chime = gameObject().getComponent<AudioSource>()) chime->play();
}

bool MoneyControl::ReduceMoney(int32_t amount) {
  auto b = balance();
  if (!b) return false;
  // A balance equal to the amount pays and leaves 0; only a smaller one opens the dialog, with
  // nothing deducted or saved.
  if (*b < amount) {
    if (GameObject* d = m_dialog.get()) d->setActive(true);
    invoke("Switch_off", kDialogSeconds);
    return false;
  }
  store(int64_t(*b) - amount);
  return true;
}

void MoneyControl::Switch_off() {
  if (GameObject* d = m_dialog.get()) d->setActive(false);
}

void MoneyControl::reflect(Reflector& r) {
  r.field("money", money);
  r.field("m_dialog", m_dialog);
  r.op("AddMoney", [this](int amount) { AddMoney(amount); });
  r.op("ReduceMoney", [this](int amount) { ReduceMoney(amount); });
  r.op("Switch_off", [this] { Switch_off(); });
}

}  // namespace vorn
