#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/drawing/picture.h"

namespace engine {

// One of a ladder of scales at which shapes are rasterised, so that a size which changes smoothly needs only a few
// pictures.
class RasterScale {
public:
    // The rung at which a shape `extent` units across stays crisp when a unit covers `pixelsPerUnit` on screen.
    RasterScale(float pixelsPerUnit, float extent);

    int Rung() const { return mRung; }
    float PixelsPerUnit() const;

private:
    int mRung;
};

// The texture that sprites and letters share, so that a whole screen is one draw. Pictures are added as they are
// first drawn. When it has overflowed it is emptied between frames and fills again with what is still in use.
class Atlas {
public:
    struct Key {
        bool operator==(const Key&) const = default;

        std::uint32_t source = 0;  // from `NewSource`
        std::uint64_t variant = 0;
        int rung = 0;
    };

    struct Entry {
        Picture picture;
        Vector2 size;    // pixels
        Vector2 origin;  // where its bottom left corner lies in the source's own space, in pixels
    };

    // Rasterises a picture. It may run on any thread, so it reads only what nothing writes meanwhile.
    using Drawing = std::function<Pixels()>;

    static Atlas& Shared();
    static std::uint32_t NewSource();

    const Entry* Find(const Key& key) const;
    const Entry& Add(const Key& key, const Pixels& pixels, const Vector2& origin = {});
    // The picture of the key, drawn first if it is new.
    Picture FindOrDraw(const Key& key, const Drawing& draw);

    // From now on a new picture is promised instead of placed, and a stand-in with its size but no texture is given
    // for it, until KeepPromises. A frame is gathered once so, and again only if it promised anything: what is drawn
    // then is what it would have been, at a fraction of the wait, since new pictures are rasterised side by side.
    void TakePromises();
    // Rasterises what was promised on all cores, and places it all in the order of the promises, as it would have
    // been placed without them. Whether anything was promised.
    bool KeepPromises();
    // For a frame abandoned half gathered.
    void BreakPromises();
    // Opaque white all over, for plain rectangles.
    Picture White();
    // Call only between frames.
    void EmptyIfOverflowing();

private:
    // A run of columns of a page whose pictures reach down to the same row: where the next picture may rest.
    struct Ledge {
        int x;
        int y;
        int width;
    };

    // Pictures are laid as high as they fit on the outline of those placed before, so that pictures of many heights
    // fill a page instead of each height opening a row of its own.
    struct Page {
        std::unique_ptr<Texture> texture;
        std::vector<Ledge> outline;
    };

    struct Spot {
        Page* page;
        int x;
        int y;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    struct Promise {
        Key key;
        Drawing draw;  // none when the pixels came with it
        Pixels pixels;
        Entry standIn;
        std::exception_ptr failure;
    };

    Spot FindSpot(int width, int height);
    static void Occupy(Page& page, int x, int y, int width, int height);
    Picture Place(const Pixels& pixels);
    const Entry& Promised(const Key& key, Drawing draw, Pixels pixels, const Vector2& origin);

    std::unordered_map<Key, Entry, KeyHash> mEntries;
    std::vector<Page> mPages;
    std::vector<std::unique_ptr<Texture>> mLargePictures;
    std::size_t mPixelCount = 0;
    std::size_t mPixelsNeededAtOnce = 0;
    bool mWasJustEmptied = false;
    bool mIsTakingPromises = false;
    std::deque<Promise> mPromises;
    std::unordered_map<Key, const Promise*, KeyHash> mPromisedKeys;
};

}  // namespace engine
