// The android module's entry point.
#pragma once
#include "platform/android/java_bridge.h"
