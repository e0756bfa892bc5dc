#include "engine/ui/drawing/atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <utility>

namespace engine {
namespace {

// Pages are small, so that a little more than one screen needs does not cost a large page, and the atlas empties
// only once it holds what four of them would.
constexpr int PAGE_SIZE = 1024;
constexpr std::size_t HELD_PIXELS = 4 * PAGE_SIZE * PAGE_SIZE;
constexpr int LARGEST_SHARED_SIDE = 512;
constexpr int SHELF_STEP = 16;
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
                drawings[i]->failure = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> workers(std::clamp<std::size_t>(drawings.size(), 1, MOST_DRAWING_THREADS) - 1);
        for (std::jthread& worker : workers) worker = std::jthread(work);
        work();
    }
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
    mWasJustEmptied = mPixelCount > HELD_PIXELS + mPixelsNeededAtOnce;
    if (!mWasJustEmptied) return;
    mEntries.clear();
    mShelves.clear();
    mPages.clear();
    mLargePictures.clear();
    mPixelCount = 0;
}

Atlas::Shelf& Atlas::FindShelf(int width, int height) {
    height = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : mShelves) {
        if (shelf.height == height && shelf.used + width <= PAGE_SIZE) return shelf;
    }
    if (mPages.empty() || mFreeTop + height > PAGE_SIZE) {
        mPages.push_back(std::make_unique<Texture>(PAGE_SIZE, PAGE_SIZE));
        mFreeTop = 0;
    }
    mShelves.push_back({mPages.back().get(), mFreeTop, height, 0});
    mFreeTop += height;
    return mShelves.back();
}

Picture Atlas::Place(const Pixels& pixels) {
    if (std::max(pixels.width, pixels.height) > LARGEST_SHARED_SIDE) {
        return {mLargePictures.emplace_back(std::make_unique<Texture>(pixels)).get()};
    }
    const Pixels framed = Framed(pixels);
    Shelf& shelf = FindShelf(framed.width, framed.height);
    shelf.page->Write(shelf.used, shelf.top, framed);
    const Vector2 topLeft(shelf.used + 1, shelf.top + 1);
    shelf.used += framed.width;
    constexpr float SIDE = PAGE_SIZE;
    return {shelf.page, (topLeft + Vector2(0, pixels.height)) / SIDE, (topLeft + Vector2(pixels.width, 0)) / SIDE};
}

}  // namespace engine
