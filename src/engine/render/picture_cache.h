#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/render/pixels.h"

namespace engine {

// Pictures that are slow to rasterise, kept on disk so that a later run reads them instead of drawing them again. Each
// program keeps its own, and only the latest few programs' are kept. A kept file is used only when its key, size and
// checksum all match; anything else is drawn again and written anew.
class PictureCache {
public:
    // Where to keep pictures; none, the default, keeps nothing. Call it before anything is drawn.
    static void KeepIn(std::optional<std::filesystem::path> folder);

    // The picture that `draw` makes, read if it was kept. `key` stands for everything that the picture depends on
    // besides the program. It may run on any thread.
    static Pixels Find(std::uint64_t key, const std::function<Pixels()>& draw);
};

}  // namespace engine
