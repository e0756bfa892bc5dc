/*
 * Keeps drawn pictures in a temporary folder and checks when they are read back, drawn again or
 * thrown out. Find asks for a picture by key with a deliberately slow drawing, and the drawings
 * counter tells whether the cache had to call it. The cache's folder is static state, so SetUp
 * points it at the fixture's folder and TearDown takes it away before that folder goes.
 */
#include "engine/render/picture_cache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/platform/installation.h"

using namespace engine;

namespace fs = std::filesystem;

class PictureCacheTest : public testing::Test {
protected:
    void SetUp() override { PictureCache::KeepIn(folder.Path()); }
    void TearDown() override { PictureCache::KeepIn(std::nullopt); }

    // Slow enough to be worth keeping.
    Pixels Find(std::uint64_t key) {
        return PictureCache::Find(key, [&] {
            ++drawings;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            Pixels pixels(3, 2, PackedColor{1, 2, 3, 4});
            // One pixel differs from the rest, so a picture read back in the wrong order would not
            // compare equal.
            pixels.At(2, 1) = PackedColor{9, 8, 7, 6};
            return pixels;
        });
    }

    std::vector<fs::path> KeptFiles() const {
        std::vector<fs::path> files;
        // The search goes into subfolders because each program keeps its files in a folder of its
        // own.
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        return files;
    }

    TemporaryFolder folder;
    int drawings = 0;
};

// What was kept is what was drawn; a file that is not exactly as it was written is drawn again and replaced.
TEST_F(PictureCacheTest, AKeptPictureIsReadAndADamagedOneDrawnAgain) {
    const Pixels drawn = Find(7);
    ASSERT_EQ(KeptFiles().size(), 1u);
    const fs::path kept = KeptFiles()[0];
    std::string good;
    {
        std::ifstream in(kept, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Flips the lowest bit of one byte, the smallest damage there can be, and leaves the length as
    // it was.
    const auto flipped = [](std::size_t at) { return [at](std::string bytes) { return bytes[at] ^= 1, bytes; }; };
    const std::vector<std::pair<const char*, std::function<std::string(std::string)>>> damages{
        {"untouched", [](std::string bytes) { return bytes; }},
        {"a pixel", flipped(good.size() - 3)},
        {"the key", flipped(8)},
        {"the width", flipped(16)},
        {"cut short", [](std::string bytes) { return bytes.substr(0, bytes.size() - 1); }},
        {"too long", [](std::string bytes) { return bytes + "x"; }},
        {"empty", [](const std::string&) { return std::string(); }},
    };
    for (const auto& [damage, damaged] : damages) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before Find reads it.
        std::ofstream(kept, std::ios::binary) << damaged(good);
        drawings = 0;
        const Pixels found = Find(7);
        EXPECT_EQ(found.width, drawn.width) << damage;
        EXPECT_EQ(found.colors, drawn.colors) << damage;
        EXPECT_EQ(drawings, std::string_view(damage) == "untouched" ? 0 : 1) << damage;
    }
    drawings = 0;
    // The last damage left the file empty, so finding the picture without drawing shows that the
    // redrawn one was written back.
    Find(7);
    EXPECT_EQ(drawings, 0) << "the damaged file was not replaced";
    Find(8);
    EXPECT_EQ(drawings, 1) << "another key read this one's picture";
}

TEST_F(PictureCacheTest, AQuickDrawingIsNotKept) {
    // The picture is returned as usual, but a drawing that takes next to no time leaves no file.
    PictureCache::Find(1, [] { return Pixels(2, 2); });
    EXPECT_TRUE(KeptFiles().empty());
}

// Each build of the game, its tool and its tests is a program with a folder of its own.
TEST_F(PictureCacheTest, OnlyTheLatestProgramsKeepTheirPictures) {
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (int program = 0; program < 12; ++program) {
        const fs::path other = folder.Path() / std::to_string(program);
        fs::create_directories(other);
        // The folders are a minute apart in age, with 0 the oldest and 11 the latest, and all of
        // them a day old.
        fs::last_write_time(other, old + std::chrono::minutes(program));
    }
    // SetUp ran before these folders existed, so the clearing out has to be started again.
    PictureCache::KeepIn(folder.Path());
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.Path())) left.insert(entry.path().filename());
    // Eight stay in all: folders 5 to 11 make seven, and the running program's own is the eighth,
    // which is why 4 has to go.
    EXPECT_EQ(left.size(), 8u);
    EXPECT_TRUE(left.contains("11"));
    EXPECT_FALSE(left.contains("4"));
    Find(3);
    EXPECT_EQ(KeptFiles().size(), 1u);
}
