#include "engine/base/failure.h"
