// The ads module's entry point.
#pragma once
#include "platform/ads/ads.h"
