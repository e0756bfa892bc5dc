#include "engine/base/hook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> gHeard;

constinit engine::Hook<const std::string&, int> gDayTurned;
constinit engine::Hook<> gNobodyListens;

// Registered the way a higher layer's source does, before main.
ENGINE_ON_HOOK(gDayTurned,
               [](const std::string& day, int number) { gHeard.push_back("first " + day + std::to_string(number)); });
ENGINE_ON_HOOK(gDayTurned, [](const std::string& day, int) { gHeard.push_back("second " + day); });

TEST(Hook, RunsEveryHandlerRegisteredAtStartUpInItsOrderAndNoneWhenItHasNone) {
    gHeard.clear();
    gDayTurned.Raise("Monday", 2);
    gDayTurned.Raise("Tuesday", 3);
    EXPECT_EQ(gHeard, (std::vector<std::string>{"first Monday2", "second Monday", "first Tuesday3", "second Tuesday"}));

    EXPECT_TRUE(gDayTurned.HasHandlers());
    EXPECT_FALSE(gNobodyListens.HasHandlers());
    gNobodyListens.Raise();
}

}  // namespace
