/*
 * Throws a Failure from a plain call that never returns.
 */
#include "engine/base/failure.h"

namespace engine {

void Fail(const std::string& message) {
    throw Failure(message);
}

}  // namespace engine
