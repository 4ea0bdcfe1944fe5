// Bodies of the training ground, built by code: the tan practice dummy that clap and flinch
// reactions play on, the stroller whose walk a pad sets off, and the box-collider walker.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::content {

inline constexpr const char* kDummyTemplate = "Training/Dummy";
inline constexpr const char* kStrollerTemplate = "Training/Stroller";
inline constexpr const char* kBoxWalkerTemplate = "Training/Box Walker";

void registerTrainingTemplates(World& world);

}  // namespace vorn::content
