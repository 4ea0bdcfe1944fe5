// The wallet: the balance label, the "money" key written after every change, the refused spend
// with its one-second dialog, and a balance that never wraps round.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "game/progress/money_control.h"
#include "platform/audio/audio_source.h"
#include "platform/save/save_store.h"
#include "platform/ui/text.h"
#include "content/assets/sounds.h"
#include "content/game_world.h"

namespace vorn {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

class Wallet : public ::testing::Test {
 protected:
  // A counter whose scene text is `text`; nothing saved unless `saved` is given.
  void build(const std::string& text, std::optional<std::string> saved = std::nullopt) {
    if (wallet) {  // the previous case's counter goes
      g.world.destroy(wallet->gameObject());
      g.world.destroy(*dialog);
      g.frames(1);
    }
    if (saved) store().saveText("money", *saved);
    GameObject& counter = g.world.createObject("Money");
    counter.setTag("MoneyUI");
    counter.addComponent<Text>().text = text;
    dialog = &g.world.createObject("MoneyDialog");
    dialog->setActive(false);
    wallet = &counter.addComponent<MoneyControl>();
    wallet->m_dialog = dialog;
  }
  SaveStore& store() { return SaveStore::get(g.world); }
  std::string label() const { return wallet->gameObject().getComponent<Text>()->text; }
  std::optional<std::string> saved() { return store().loadText("money"); }

  testing::GameWorld g{false};
  GameObject* dialog = nullptr;
  MoneyControl* wallet = nullptr;
};

TEST_F(Wallet, EveryChangeShowsAndSavesThePlainNumber) {
  struct Case {
    const char* start;
    bool add;
    int32_t amount;
    const char* after;  // the label, and the saved text
    bool paid;
  } cases[] = {
      {"1200", true, 350, "1550", true},         // no thousands separator
      {"500", false, 500, "0", true},            // a balance equal to the price pays
      {"990", false, 1, "989", true},
      {" +42 ", true, 1, "43", true},            // a sign and white space are read
      {"-5", true, 3, "-2", true},
      {"2147483600", true, 100, "2147483647", true},      // stops at the top of the range
      {"-2147483600", true, -100, "-2147483648", true},   // and at the bottom
      {"10", false, kMin, "2147483647", true},            // a negative price cannot wrap it
      {"2147483647", true, kMax, "2147483647", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + (c.add ? " + " : " - ") + std::to_string(c.amount));
    build(c.start, c.start);  // as a saved balance, so the case before leaves no trace
    g.frames(1);
    bool paid = true;
    if (c.add) {
      wallet->AddMoney(c.amount);
    } else {
      paid = wallet->ReduceMoney(c.amount);
    }
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(label(), c.after);
    EXPECT_EQ(saved(), c.after);
    EXPECT_FALSE(dialog->activeSelf());
  }
}

TEST_F(Wallet, ARefusedSpendShowsTheDialogForASecondAndChangesNothing) {
  build("499");
  g.frames(1);
  EXPECT_FALSE(wallet->ReduceMoney(500));
  EXPECT_TRUE(dialog->activeSelf());
  EXPECT_EQ(label(), "499");
  EXPECT_FALSE(store().hasKey("money"));
  // A second refusal half a second later does not keep it up longer.
  g.seconds(0.5f);
  EXPECT_FALSE(wallet->ReduceMoney(500));
  g.seconds(0.45f);
  EXPECT_TRUE(dialog->activeSelf());
  g.seconds(0.1f);
  EXPECT_FALSE(dialog->activeSelf());
  // The second refusal's own hide comes half a second after: it finds the dialog hidden.
  dialog->setActive(true);
  g.seconds(0.5f);
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_EQ(label(), "499");
  EXPECT_FALSE(store().hasKey("money"));
}

TEST_F(Wallet, ABalanceThatIsNotAWholeNumberIsLeftAsItIs) {
  for (const char* text : {"", "abc", "12abc", "99999999999", "+-5", "1.5"}) {
    SCOPED_TRACE(std::string("'") + text + "'");
    build(text);
    g.frames(1);
    wallet->AddMoney(5);
    EXPECT_FALSE(wallet->ReduceMoney(1));
    EXPECT_EQ(label(), text);
    EXPECT_FALSE(store().hasKey("money"));
    EXPECT_FALSE(dialog->activeSelf());  // not a refusal for want of money
  }
}

TEST_F(Wallet, TheSavedBalanceReplacesTheScenesStartingText) {
  build("990", "1234");
  EXPECT_EQ(label(), "990");
  g.frames(1);
  EXPECT_EQ(label(), "1234");
  wallet->AddMoney(1);
  EXPECT_EQ(saved(), "1235");
}

TEST_F(Wallet, AChangeBeforeTheFirstFrameStillStartsFromTheSavedBalance) {
  build("990", "1234");
  wallet->AddMoney(2);
  EXPECT_EQ(label(), "1236");
  EXPECT_EQ(saved(), "1236");
}

TEST_F(Wallet, WithNothingSavedTheFirstGainSavesTheStartingBalancePlusIt) {
  build("990");
  g.frames(1);
  EXPECT_EQ(label(), "990");
  EXPECT_FALSE(store().hasKey("money"));
  wallet->AddMoney(3);
  EXPECT_EQ(saved(), "993");
}

TEST_F(Wallet, MoneyComingInRingsTheCountersChimeAndNothingElseDoes) {
  build("990");
  auto& chime = wallet->gameObject().addComponent<AudioSource>();
  chime.playOnAwake = false;
  chime.clip = content::makeCoin();
  g.frames(1);
  EXPECT_TRUE(wallet->ReduceMoney(10));
  EXPECT_FALSE(wallet->ReduceMoney(5000));
  wallet->AddMoney(0);
  EXPECT_FALSE(chime.isPlaying());
  wallet->AddMoney(3);
  EXPECT_TRUE(chime.isPlaying());
}

}  // namespace
}  // namespace vorn
