#include "engine/ui/drawing/atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <thread>
#include <utility>

namespace engine {
namespace {

// Pages are small, so that a little more than one screen needs does not cost a large page, and the atlas empties
// only once it holds what four of them would.
constexpr int PAGE_SIZE = 1024;
constexpr std::size_t HELD_PIXELS = 4 * PAGE_SIZE * PAGE_SIZE;
constexpr int LARGEST_SHARED_SIDE = 512;
constexpr std::size_t MOST_DRAWING_THREADS = 8;

constexpr float RUNGS_PER_DOUBLING = 2.f;
constexpr float SMALLEST_PICTURE = 8.f;
constexpr float LARGEST_PICTURE = 1400.f;
// Small shapes land between pixels, where filtering would blur them unless they are finer than the screen.
constexpr float SMALL_PICTURE = 64.f;
constexpr float OVERSAMPLING = 1.4f;

// With its edge pixels repeated once all round, so that filtering never reaches a neighbour.
Pixels Framed(const Pixels& pixels) {
    Pixels framed(pixels.width + 2, pixels.height + 2);
    for (int y = 0; y < framed.height; ++y) {
        for (int x = 0; x < framed.width; ++x) {
            framed.At(x, y) =
                pixels.At(std::clamp(x - 1, 0, pixels.width - 1), std::clamp(y - 1, 0, pixels.height - 1));
        }
    }
    return framed;
}

}  // namespace

// Rounds up to a rung. A shape of 20 units at 1 pixel a unit wants 20 * 1.4 = 28 pixels; log2(1.4)
// * 2 - 0.05 is about 0.92, so it gets rung 1, or 1.41 pixels a unit. The tolerance keeps a
// rounding error just above a rung from costing a whole further one.
RasterScale::RasterScale(float pixelsPerUnit, float extent) {
    float pixels = pixelsPerUnit * extent;
    if (pixels < SMALL_PICTURE) pixels *= OVERSAMPLING;
    pixels = std::clamp(pixels, SMALLEST_PICTURE, LARGEST_PICTURE);
    constexpr float TOLERANCE = 0.05f;
    mRung = CeilToInt(std::log2(pixels / extent) * RUNGS_PER_DOUBLING - TOLERANCE);
}

float RasterScale::PixelsPerUnit() const {
    return std::exp2(static_cast<float>(mRung) / RUNGS_PER_DOUBLING);
}

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    constexpr std::size_t MIXER = 1000003;
    return (key.variant * MIXER + key.source) * MIXER + static_cast<std::size_t>(key.rung);
}

Atlas& Atlas::Shared() {
    static Atlas atlas;
    return atlas;
}

// Counting starts at 1, which leaves source 0, that of the default key, to White.
std::uint32_t Atlas::NewSource() {
    static std::uint32_t last = 0;
    return ++last;
}

const Atlas::Entry* Atlas::Find(const Key& key) const {
    if (const auto found = mEntries.find(key); found != mEntries.end()) return &found->second;
    const auto promised = mPromisedKeys.find(key);
    return promised == mPromisedKeys.end() ? nullptr : &promised->second->standIn;
}

const Atlas::Entry& Atlas::Add(const Key& key, const Pixels& pixels, const Vector2& origin) {
    if (mIsTakingPromises) return Promised(key, {}, pixels, origin);
    mPixelCount += pixels.colors.size();
    return mEntries[key] = {Place(pixels), Vector2(pixels.width, pixels.height), origin};
}

Picture Atlas::FindOrDraw(const Key& key, const Drawing& draw) {
    if (const Entry* known = Find(key)) return known->picture;
    if (mIsTakingPromises) return Promised(key, draw, {}, {}).picture;
    return Add(key, draw()).picture;
}

const Atlas::Entry& Atlas::Promised(const Key& key, Drawing draw, Pixels pixels, const Vector2& origin) {
    const Vector2 size(pixels.width, pixels.height);
    // A deque keeps its elements in place as it grows at the end, so the map and the caller may
    // point into it.
    const Promise& promise = mPromises.emplace_back(key, std::move(draw), std::move(pixels), Entry{{}, size, origin});
    mPromisedKeys[key] = &promise;
    return promise.standIn;
}

void Atlas::TakePromises() {
    mIsTakingPromises = true;
}

void Atlas::BreakPromises() {
    mIsTakingPromises = false;
    mPromises.clear();
    mPromisedKeys.clear();
}

bool Atlas::KeepPromises() {
    // Cleared first, or Add below would promise the pictures again instead of placing them.
    mIsTakingPromises = false;
    if (mPromises.empty()) return false;
    std::vector<Promise*> drawings;
    for (Promise& promise : mPromises) {
        if (promise.draw) drawings.push_back(&promise);
    }
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < drawings.size(); i = next++) {
            try {
                drawings[i]->pixels = drawings[i]->draw();
            } catch (...) {
                // An exception that left a worker thread would end the program, so it is carried
                // over to the calling thread.
                drawings[i]->failure = std::current_exception();
            }
        }
    };
    {
        // This thread draws too: 3 drawings start 2 workers, 20 start 7, and none starts none. The
        // end of the block joins them, so all pixels are there before any are placed.
        std::vector<std::jthread> workers(std::clamp<std::size_t>(drawings.size(), 1, MOST_DRAWING_THREADS) - 1);
        for (std::jthread& worker : workers) worker = std::jthread(work);
        work();
    }
    // The queue is emptied before the placing, so a failure rethrown below leaves no promises
    // behind. What was promised before the failed picture is placed by then.
    const std::deque<Promise> promises = std::exchange(mPromises, {});
    mPromisedKeys.clear();
    for (const Promise& promise : promises) {
        if (promise.failure) std::rethrow_exception(promise.failure);
        Add(promise.key, promise.pixels, promise.standIn.origin);
    }
    return true;
}

Picture Atlas::White() {
    const Entry* entry = Find({});
    return (entry ? *entry : Add({}, Pixels(1, 1, PackedColor{}))).picture;
}

void Atlas::EmptyIfOverflowing() {
    // A screen that needs much by itself raises the limit, or it would be rasterised anew every frame.
    if (mWasJustEmptied) mPixelsNeededAtOnce = mPixelCount;
    // The first call after an emptying takes what was added since as the need of one screen. If
    // that is 5 million pixels, the next emptying waits until more than about 9.2 million are
    // held.
    mWasJustEmptied = mPixelCount > HELD_PIXELS + mPixelsNeededAtOnce;
    if (!mWasJustEmptied) return;
    mEntries.clear();
    mPages.clear();
    mLargePictures.clear();
    mPixelCount = 0;
}

// The highest spot of the first page with room, and of those the leftmost.
Atlas::Spot Atlas::FindSpot(int width, int height) {
    for (Page& page : mPages) {
        std::optional<Spot> best;
        for (std::size_t first = 0; first < page.outline.size(); ++first) {
            const int x = page.outline[first].x;
            if (x + width > PAGE_SIZE) break;
            int y = 0;
            // The picture must clear the ledge that reaches furthest down under its width. With
            // ledges 0 to 100 at row 30 and 100 to 1024 at row 10, one 50 wide lands at (100, 10),
            // but one 950 wide only fits at (0, 30).
            for (std::size_t i = first; i < page.outline.size() && page.outline[i].x < x + width; ++i) {
                y = std::max(y, page.outline[i].y);
            }
            if (y + height <= PAGE_SIZE && (!best || y < best->y)) best = Spot{&page, x, y};
        }
        if (best) return *best;
    }
    Page& page =
        mPages.emplace_back(std::make_unique<Texture>(PAGE_SIZE, PAGE_SIZE), std::vector{Ledge{0, 0, PAGE_SIZE}});
    return {&page, 0, 0};
}

// The outline then runs along the picture's bottom edge where it lies, with neighbours of one height merged.
void Atlas::Occupy(Page& page, int x, int y, int width, int height) {
    const int end = x + width;
    std::vector<Ledge> outline;
    const auto add = [&](const Ledge& ledge) {
        if (ledge.width <= 0) return;
        if (!outline.empty() && outline.back().y == ledge.y) {
            outline.back().width += ledge.width;
        } else {
            outline.push_back(ledge);
        }
    };
    // On those same ledges a 50 by 20 picture at (100, 10) also ends at row 30, so the outline
    // becomes 0 to 150 at row 30 and 150 to 1024 at row 10. Pieces without width are dropped by
    // `add`.
    for (const Ledge& ledge : page.outline) {
        const int ledgeEnd = ledge.x + ledge.width;
        add({ledge.x, ledge.y, std::min(ledgeEnd, x) - ledge.x});
        if (ledge.x <= x && x < ledgeEnd) add({x, y + height, width});
        const int rest = std::max(ledge.x, end);
        add({rest, ledge.y, ledgeEnd - rest});
    }
    page.outline = std::move(outline);
}

Picture Atlas::Place(const Pixels& pixels) {
    if (std::max(pixels.width, pixels.height) > LARGEST_SHARED_SIDE) {
        return {mLargePictures.emplace_back(std::make_unique<Texture>(pixels)).get()};
    }
    const Pixels framed = Framed(pixels);
    const Spot spot = FindSpot(framed.width, framed.height);
    Occupy(*spot.page, spot.x, spot.y, framed.width, framed.height);
    Texture& page = *spot.page->texture;
    page.Write(spot.x, spot.y, framed);
    const Vector2 topLeft(spot.x + 1, spot.y + 1);
    constexpr float SIDE = PAGE_SIZE;
    // Rows count down from the top, so the bottom left has the larger y. A 62 by 30 picture framed
    // at (0, 0) runs from (1, 31) to (63, 1), each divided by 1024.
    return {&page, (topLeft + Vector2(0, pixels.height)) / SIDE, (topLeft + Vector2(pixels.width, 0)) / SIDE};
}

}  // namespace engine
