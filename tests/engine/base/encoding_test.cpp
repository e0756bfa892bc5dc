#include "engine/base/encoding.h"

#include <gmock/gmock.h>

#include "engine/base/random.h"

namespace engine {
namespace {

TEST(Base64, MatchesTheStandardAndRefusesOtherTexts) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xff\0\xfe", 3}, "/wD+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    for (const char* bad : {"Zg", "Z===", "Zg=a", "Zm9!"}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

TEST(Guid, IsWellFormedSeededAndApartFromTheGamesRolls) {
    Random().Seed(1);
    SeedGuids(7);
    const std::string first = NewGuid();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), first);
    SeedGuids(7);
    EXPECT_EQ(NewGuid(), first);
    EXPECT_EQ(Random().NextBits(), RandomStream(1).NextBits());
}

}  // namespace
}  // namespace engine
