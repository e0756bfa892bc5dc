/*
 * Moves an agent by one time step, on foot with Walk or over a link with CrossLink. Walk takes the
 * next leg of the route, lets Steer set velocity and facing, slides the route and then brings the
 * object after it. Steer and CrossLink divide by the step, so `seconds` must be above zero.
 */
#include <algorithm>

#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/route.h"

namespace engine {
namespace {

constexpr float ARRIVED = 0.05f;
constexpr float AT_LINK = 1.f;
// As a share of its own speed. It is less than all of it, so that no crowd keeps an agent from its goal.
constexpr float STRONGEST_SHOVE = 0.8f;
constexpr float SHOVE_GAIN = 2.5f;

}  // namespace

void NavigationAgent::Walk(float seconds, const Vector3& shove) {
    if (IsThrown()) return;

    const bool isUnderWay = HasPath() && !mIsStopped;
    const Route::Leg leg = isUnderWay ? mRoute->NextLeg() : Route::Leg{.end = mRoute->Position()};
    const Vector3 ahead = WithY(leg.end - mRoute->Position(), 0.f);
    const float distanceLeft = std::max(leg.remaining - stoppingDistance, 0.f);
    // The reach grows with the step, so that a fast agent does not miss the link's start: speed 30
    // over 0.1 seconds gives 3 units instead of 1.
    if (leg.link != 0 && distanceLeft > 0.f && Length(ahead) <= std::max(AT_LINK, speed * seconds)) {
        mRoute->Cross(leg.link);
        mIsOnLink = true;
        mVelocity = ZERO;
        return;
    }
    Steer(seconds, Normalized(ahead), distanceLeft);

    // Close to its goal it ignores its neighbours, who could otherwise keep pushing it off.
    const bool isArriving = leg.isLast && leg.remaining < radius && stoppingDistance < radius;
    const bool yields = !mIsStopped && !isArriving;
    // Drift stays out of mVelocity, so it does not build up. At speed 30 a shove of 0.1 adds 7.5
    // units a second, and from 0.32 on the cap holds it at 24.
    const Vector3 drift = yields ? ClampLength(shove * SHOVE_GAIN, STRONGEST_SHOVE) * speed : ZERO;
    if (mVelocity + drift != ZERO) mRoute->Slide(mRoute->Position() + (mVelocity + drift) * seconds);
    PlaceObject();

    if (leg.isLast && !mRoute->FallsShort() && Distance(mRoute->Position(), leg.end) <= ARRIVED) {
        mRoute->DropGoal();
        mVelocity = ZERO;
    }
}

void NavigationAgent::Steer(float seconds, const Vector3& direction, float distanceLeft) {
    // The highest speed from which it can still brake in the distance left: with acceleration 400
    // and 0.5 to go, that is 20.
    const float brakingSpeed = std::sqrt(2.f * acceleration * distanceLeft);
    mVelocity = MoveTowards(mVelocity, direction * Clamp(speed, 0.f, brakingSpeed), acceleration * seconds);
    // However long the frame, it never goes past where it is to stop.
    const float excess = Dot(mVelocity, direction) - distanceLeft / seconds;
    if (excess > 0.f) mVelocity -= direction * excess;

    if (distanceLeft > ARRIVED && direction != ZERO && speed > 0.f) {
        Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(direction), turnSpeed * seconds));
    }
}

void NavigationAgent::CrossLink(float seconds) {
    if (links != LinkUse::Automatic || mIsStopped) return;
    const Vector3 foot = MoveTowards(Foot(), LinkEnd(), speed * seconds);
    mVelocity = (foot - Foot()) / seconds;
    Object().SetPosition(foot + UP * baseOffset);
    if (foot == LinkEnd()) CompleteLink();
}

}  // namespace engine
