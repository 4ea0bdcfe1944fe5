/*
 * Creates a World and steps it once, without any expectations.
 */
#include <gtest/gtest.h>
#include "platform/core/core.h"
TEST(Smoke, Builds) { vorn::World w; w.step(0.02f); }
