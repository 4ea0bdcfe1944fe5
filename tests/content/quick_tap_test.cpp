// Quick taps in "Scene 01": a key, button or finger pressed and lifted between two frames (a
// 12 ms tap) reaches the game as one press at any frame rate.
#include <gtest/gtest.h>

#include <functional>

#include "content/fight_scene.h"
#include "game/combat/player_attack.h"
#include "platform/input/input.h"
#include "platform/movement/walker_controller.h"
#include "platform/ui/ui_rect.h"

namespace vorn {
namespace {

class QuickTap : public testing::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    parkGang();
    g.frames(30);
  }
  Input& input() { return *g.world.service<Input>(); }
  // The centre of a control in window pixels (y down), where a finger would tap it.
  Vec2 windowCentre(GameObject& control) {
    Vec2 c = screenRectOf(control).center();
    return {c.x, input().screenSize().y - c.y};
  }
  // Taps within one frame, then plays `seconds` at `fps`; counts the jumps the walker starts.
  int jumpsAfterTap(const std::function<void()>& tap, int fps, float seconds) {
    auto* walker = hero().getComponent<WalkerController>();
    tap();
    int jumps = 0;
    bool was = false;
    for (int f = 0; f < static_cast<int>(seconds * static_cast<float>(fps)); ++f) {
      g.world.step(1.0f / static_cast<float>(fps));
      bool now = walker->mode() == WalkerMode::Jumping;
      jumps += now && !was ? 1 : 0;
      was = now;
    }
    return jumps;
  }
};

TEST_F(QuickTap, EveryTapOfJumpJumpsOnceAtAnyFrameRate) {
  auto space = [this] {
    input().injectKey("Space", true);
    input().injectKey("Space", false);
  };
  auto finger = [this] {
    Vec2 at = windowCentre(*buttons().Jump);
    input().injectTouch(0, PointerAction::Down, at);
    input().injectTouch(0, PointerAction::Up, at);
  };
  auto click = [this] {
    Vec2 at = windowCentre(*buttons().Jump);
    input().injectPointer(kMouseLeft, PointerAction::Down, at);
    input().injectPointer(kMouseLeft, PointerAction::Up, at);
  };
  struct Way {
    const char* what;
    std::function<void()> tap;
  } ways[] = {{"Space", space}, {"finger", finger}, {"mouse", click}};
  for (int fps : {30, 60, 144, 240}) {
    for (const Way& w : ways) {
      SCOPED_TRACE(std::string(w.what) + " at " + std::to_string(fps) + " fps");
      for (int i = 0; i < 3; ++i) EXPECT_EQ(jumpsAfterTap(w.tap, fps, 1.6f), 1) << "tap " << i;
    }
  }
}

TEST_F(QuickTap, AQuickTapOfPunchThrowsAPunch) {
  input().injectKey("J", true);
  input().injectKey("J", false);
  g.frames(3, 1.0f / 30.0f);
  EXPECT_EQ(hero().getComponent<PlayerAttack>()->state(), ComboState::PUNCH_1);
}

}  // namespace
}  // namespace vorn
