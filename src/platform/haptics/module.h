// The haptics module's entry point.
#pragma once
#include "platform/haptics/haptics.h"
