/*
 * Compares Outlined with a slow, literal version of the same rule on scattered random pictures.
 * Scattered makes a picture from a seed, Stamped draws the rim pixel by pixel, and the two results
 * must be equal in every colour.
 */
#include "engine/render/models/icon.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"

namespace engine {
namespace {

constexpr PackedColor INK{200, 40, 40};
constexpr PackedColor RIM{16, 20, 43};

// The rim by its definition: a disc stamped on every pixel that has a clear pixel beside it.
Pixels Stamped(const Pixels& picture, int radius) {
    Pixels result = picture;
    const auto isClear = [&](int x, int y) {
        // Points outside the picture do not count as clear, so the border is no edge and nothing
        // is written beyond it.
        return x >= 0 && y >= 0 && x < picture.width && y < picture.height && picture.At(x, y).a == 0;
    };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (isClear(x, y)) continue;
            // Looks at the unchanged picture, not the result, so a rim pixel never grows a rim of
            // its own.
            if (!isClear(x - 1, y) && !isClear(x + 1, y) && !isClear(x, y - 1) && !isClear(x, y + 1)) continue;
            for (int down = -radius; down <= radius; ++down) {
                for (int across = -radius; across <= radius; ++across) {
                    // The bound is a little above the square of the radius. At radius 3 it is 12,
                    // so (3, 1) with 10 is in and (3, 2) with 13 is out; at radius 0 only the
                    // middle is left, which is not clear, so there is no rim.
                    if (across * across + down * down > radius * (radius + 1) || !isClear(x + across, y + down))
                        continue;
                    result.At(x + across, y + down) = RIM;
                }
            }
        }
    }
    return result;
}

// Blobs and specks, some at the borders, and rows and columns with nothing in them.
Pixels Scattered(int width, int height, int blobs, std::uint64_t seed) {
    RandomStream random(seed);
    Pixels picture(width, height);
    for (int i = 0; i < blobs; ++i) {
        const int size = random.Range(0, 6);
        // Starting at -2 lets blobs be cut off by the left and top borders; the loops clamp them
        // to the picture.
        const int left = random.Range(-2, width);
        const int top = random.Range(-2, height);
        for (int y = std::max(top, 0); y < std::min(top + size + 1, height); ++y) {
            for (int x = std::max(left, 0); x < std::min(left + size + 1, width); ++x) picture.At(x, y) = INK;
        }
    }
    return picture;
}

TEST(Icon, TheRimIsExactlyADiscStampedAlongTheEdge) {
    struct Case {
        int width, height, blobs, radius;
    };
    // Among these are a radius of 0, an empty picture, and discs taller than the whole picture.
    const Case cases[] = {
        {40, 30, 6, 3}, {40, 30, 25, 5}, {17, 50, 3, 0}, {17, 50, 3, 1}, {60, 12, 8, 20}, {9, 9, 0, 4}, {64, 64, 1, 30},
    };
    for (const Case& test : cases) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << test.width << "x" << test.height << " radius " << test.radius);
            const Pixels picture = Scattered(test.width, test.height, test.blobs, seed);
            ASSERT_EQ(Outlined(picture, test.radius).colors, Stamped(picture, test.radius).colors);
        }
    }
}

}  // namespace
}  // namespace engine
