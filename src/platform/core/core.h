// The engine core in one include.
#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/reflect.h"
#include "platform/core/routine.h"
#include "platform/core/tags.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
