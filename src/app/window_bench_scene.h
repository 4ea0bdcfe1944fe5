// "Render Bench": the renderer's load test, a city of 1,000 boxes, 50 moving capsules, 200
// particles and a full UI canvas of on-screen controls (bench/bench_render.cpp and
// `vorn --scene "Render Bench"`).
#pragma once
#include "platform/core/fwd.h"

namespace vorn {

void registerRenderBenchScene(World& world);
// Builds the scene into `world` at once (the benchmark's own worlds).
void buildRenderBenchScene(World& world);

}  // namespace vorn
