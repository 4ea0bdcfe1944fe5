/*
 * Checks that handlers may change a VectorEvent during a raise, with removed ones skipped at once,
 * and that the vector arrives unchanged.
 */
#include "platform/movement/vector_event.h"

#include <vector>

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(VectorEvent, HandlersMayRemoveThemselvesAndOthersWhileRaised) {
  VectorEvent ev;
  std::vector<int> calls;
  int second = 0;
  int first = 0;
  // The handler captures first by reference, because the id is only known once add() has returned.
  first = ev.add([&](const Vec3&) {
    calls.push_back(1);
    ev.remove(first);
    ev.remove(second);
    ev.add([&](const Vec3&) { calls.push_back(3); });  // waits for the next raise
  });
  second = ev.add([&](const Vec3&) { calls.push_back(2); });
  ev.invoke(Vec3(1));
  EXPECT_EQ(calls, std::vector<int>({1}));
  ev.invoke(Vec3(1));
  EXPECT_EQ(calls, std::vector<int>({1, 3}));
  EXPECT_EQ(ev.size(), 1u);
}

TEST(VectorEvent, PassesTheVector) {
  VectorEvent ev;
  Vec3 got(0);
  ev.add([&](const Vec3& v) { got = v; });
  ev.invoke(Vec3(1, -2, 3));
  EXPECT_EQ(got, Vec3(1, -2, 3));
}

}  // namespace
}  // namespace vorn
