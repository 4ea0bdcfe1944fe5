// A scene's ambient light and fog, set as editor values on an Atmosphere.
#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/core/field_json.h"
#include "platform/render/atmosphere.h"
#include "platform/render/light.h"
#include "platform/render/module.h"

namespace vorn {
namespace {

TEST(Atmosphere, HoldsTheWorldsFogAndAmbientAtItsValues) {
  World world;
  render::install(world);
  GameObject& air = world.createObject("Air");
  air.setActive(false);
  auto& a = air.addComponent<Atmosphere>();
  ASSERT_TRUE(writeFields(a, {{"fogStart", 30}, {"fogEnd", 220}, {"fogColor", {0.7, 0.8, 0.9}}, {"ambient", {0.5, 0.5, 0.6}}},
                          nullptr)
                  .empty());
  EXPECT_EQ(RenderSettings::of(world).fogEnd, RenderSettings().fogEnd);  // nothing until it is switched on
  air.setActive(true);
  const RenderSettings& s = RenderSettings::of(world);
  EXPECT_FLOAT_EQ(s.fogStart, 30);
  EXPECT_FLOAT_EQ(s.fogEnd, 220);
  EXPECT_EQ(s.fogColor, Color(0.7f, 0.8f, 0.9f));
  EXPECT_EQ(s.ambient, Color(0.5f, 0.5f, 0.6f));
  a.fog = false;
  callOperation(a, "apply");
  EXPECT_FALSE(s.fog);
}

}  // namespace
}  // namespace vorn
