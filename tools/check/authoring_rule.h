#pragma once

#include "engine/content/content.h"
#include "registered.h"

namespace Zorvan3D::inline Tools {

// A rule about the content as a whole, or one too slow for every launch, whose breach would strand a player. A rule
// about one asset or component belongs in that class's Check instead.
//
// Rules run once the content has loaded without error, each in an empty world of its own with an empty store. They
// add what they find to content.Problems().
class AuthoringRule : public Registered<AuthoringRule> {
public:
    using Checker = void (*)(engine::Content& content);

    AuthoringRule(std::string_view name, Checker check) : Registered(name), mCheck(check) {}

    void Check(engine::Content& content) const { mCheck(content); }

private:
    Checker mCheck;
};

}  // namespace Zorvan3D::inline Tools
