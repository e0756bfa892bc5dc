#pragma once

// All of the engine's mathematics in one include.
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/rotation.h"
#include "engine/base/scalar.h"
#include "engine/base/vector.h"
