#include "engine/base/ordered_map.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(OrderedMap, KeepsTheOrderOfFirstInsertion) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map["a"] = 20;
    EXPECT_FALSE(map.Add("b", 30));
    EXPECT_TRUE(map.Remove(map.begin()->first));
    map["c"] += 4;
    EXPECT_THAT(map.Keys(), testing::ElementsAre("a", "b", "c"));
    EXPECT_THAT(map.Values(), testing::ElementsAre(20, 3, 4));
}

}  // namespace
}  // namespace engine
