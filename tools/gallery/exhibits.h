#pragma once

#include <functional>

#include "gallery/studio.h"
#include "registered.h"

namespace Zorvan3D::inline Tools {

struct Exhibit {
    std::string name;
    std::function<engine::Pixels(Studio&)> draw;
};

// How an exhibition's pictures are laid out: as many to a sheet as fit, or each on a sheet named after it.
enum class Sheets { Shared, OneEach };

// One kind of content in the gallery. Its name is that of its sheets, and its pictures are all of one size.
class Exhibition : public Registered<Exhibition> {
public:
    using Lister = std::vector<Exhibit> (*)();

    Exhibition(std::string_view name, Lister list, Sheets sheets = Sheets::Shared)
        : Registered(name), mList(list), mSheets(sheets) {}

    std::vector<Exhibit> Exhibits() const { return mList(); }
    Sheets Layout() const { return mSheets; }

private:
    Lister mList;
    Sheets mSheets;
};

}  // namespace Zorvan3D::inline Tools
