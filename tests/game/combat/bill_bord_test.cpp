// A health bar faces the way the main camera looks, turned exactly as Transform::lookAt turns.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "content/game_world.h"
#include "game/combat/bill_bord.h"

namespace vorn {
namespace {

bool sameBits(const Quat& a, const Quat& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A bar on a body far from the origin (where a step along the view rounds differently at every
// position), and its twin beside it under the same body, turned by lookAt after each frame.
TEST(BillBordTest, EachFrameTheBarIsTurnedAsLookAtTurnsIt) {
  testing::GameWorld g{false};
  GameObject& cam = g.world.createObject("Camera");
  cam.setTag("MainCamera");
  cam.transform().setPositionAndRotation(Vec3(0, 5, -10), math::euler(Vec3(20, 10, 0)));
  GameObject& body = g.world.createObject("Body");
  body.transform().setPosition(Vec3(1000.3f, 0.2f, -750.7f));
  GameObject& bar = g.world.createObject("Bar", &body.transform());
  bar.transform().setLocalPosition(Vec3(0, 2.1f, 0));
  bar.addComponent<BillBord>();
  GameObject& twin = g.world.createObject("Twin", &body.transform());
  twin.transform().setLocalPosition(Vec3(0, 2.1f, 0));
  struct Step {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"first frame", [] {}},
      {"nothing moved", [] {}},
      {"the body stepped (the camera's view is the same)",
       [&] { body.transform().setPosition(body.transform().position() + Vec3(0.0137f, 0, 0.0021f)); }},
      {"the body stepped back", [&] { body.transform().setPosition(Vec3(1000.3f, 0.2f, -750.7f)); }},
      {"the body turned", [&] { body.transform().setRotation(math::euler(Vec3(0, 73, 0))); }},
      {"the camera turned", [&] { cam.transform().setRotation(math::euler(Vec3(35, -40, 0))); }},
      {"the camera turned back", [&] { cam.transform().setRotation(math::euler(Vec3(20, 10, 0))); }},
      {"the bar was turned by someone else", [&] { bar.transform().setRotation(math::euler(Vec3(0, 0, 90))); }},
      {"the camera looks straight down", [&] { cam.transform().setRotation(math::euler(Vec3(90, 0, 0))); }},
  };
  for (const Step& s : steps) {
    s.change();
    g.frames(1);
    twin.transform().lookAt(twin.transform().position() + cam.transform().forward(), math::kUp);
    EXPECT_TRUE(sameBits(bar.transform().localRotation(), twin.transform().localRotation())) << s.what;
  }
}

}  // namespace
}  // namespace vorn
