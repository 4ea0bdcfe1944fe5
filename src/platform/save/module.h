// The save module's entry point.
#pragma once
#include "platform/save/save_store.h"
