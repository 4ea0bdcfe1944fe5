// The training ground's screen, the template "UI/Training": the panel that lists the stations
// and which one the keyboard drives, a line of help, and the layer the signs are drawn on.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::content {

inline constexpr const char* kTrainingUiTemplate = "UI/Training";

void registerTrainingUi(World& world);

}  // namespace vorn::content
