// The wallet: the balance is the text of the money counter's label, saved under "money" after
// every change. A spend larger than the balance shows the not-enough-money dialog for a second.
// A gain plays the audio source on the counter, if it carries one (the coin's chime).
//
// The balance stays within the 32-bit signed range: a sum or difference beyond it stops at the
// end of the range (logged) rather than wrapping round.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/core.h"

namespace vorn {

class Text;

class MoneyControl : public Component {
  VORN_COMPONENT(MoneyControl)

 public:
  static constexpr const char* kMoneyKey = "money";
  static constexpr float kDialogSeconds = 1;

  void start() override;
  void reflect(Reflector& r) override;

  void AddMoney(int32_t amount);
  // True when paid; false, with the dialog shown, when the balance is less than `amount`.
  bool ReduceMoney(int32_t amount);
  void Switch_off();

  // The balance label's text as a number; empty when it is not a whole number in range.
  static std::optional<int32_t> parseBalance(std::string_view text);

  ObjectRef m_dialog;

 private:
  // The label, taken (and the saved balance put into it) once, before the first frame or at
  // the first operation, whichever comes first.
  Text* label();
  std::optional<int32_t> balance();
  void store(int64_t value);

  Ref<Text> money;
  bool loaded_ = false;
};

}  // namespace vorn
