#pragma once

#include <functional>

#include "gallery/studio.h"
#include "registered.h"

namespace Zorvan3D::inline Tools {

struct Exhibit {
    std::string name;
    std::function<engine::Pixels(Studio&)> draw;
};

// One kind of content in the gallery. Its name is that of its sheets, and its pictures are all of one size.
class Exhibition : public Registered<Exhibition> {
public:
    using Lister = std::vector<Exhibit> (*)();

    Exhibition(std::string_view name, Lister list) : Registered(name), mList(list) {}

    std::vector<Exhibit> Exhibits() const { return mList(); }

private:
    Lister mList;
};

}  // namespace Zorvan3D::inline Tools
