/*
 * Puts the culprit's place in front of an exception's message only once, with a private exception
 * type as the mark that it is there.
 */
#include "engine/base/callback.h"

#include "engine/base/failure.h"

namespace engine {
namespace {

class PlacedFailure : public Failure {
public:
    using Failure::Failure;
};

}  // namespace

void FailIn(const Tracked* culprit, const std::exception& error) {
    const std::string place = culprit ? culprit->Whereabouts() : "";
    if (place.empty() || dynamic_cast<const PlacedFailure*>(&error)) throw;
    throw PlacedFailure(place + ": " + error.what());
}

}  // namespace engine
