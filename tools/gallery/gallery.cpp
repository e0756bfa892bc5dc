/*
 * Runs the gallery subcommand, which draws the registered exhibitions and writes them as PNG
 * files. Run asks each exhibition for its exhibits, keeps those whose path contains the filter and
 * has Captioned draw them. The pictures are then saved one by one or gathered for SaveSheets,
 * which cuts them into sheets of a limited size. The folder and the filter are bound to the
 * command line in AddTo, so that has to be called and read before Run. Each file written is named
 * on standard output.
 */
#include <iostream>

#include "engine/base/failure.h"
#include "engine/base/text.h"
#include "gallery/exhibits.h"
#include "subcommand.h"

namespace Zorvan3D::inline Tools {
namespace {

constexpr engine::Vector2Int LARGEST_SHEET{2000, 1700};
constexpr int GAP = 4;
constexpr engine::PackedColor PAPER{16, 20, 43};

engine::Pixels Captioned(Studio& studio, const Exhibit& exhibit) {
    const engine::Pixels picture = exhibit.draw(studio);
    const engine::Pixels caption = studio.Caption(exhibit.name, picture.width);
    // The gap is added on the right and below only, so cells set side by side are 4 pixels apart
    // without further sums.
    engine::Pixels cell(picture.width + GAP, picture.height + caption.height + GAP);
    cell.Overlay(picture, 0, 0);
    cell.Overlay(caption, 0, picture.height);
    return cell;
}

// Needs at least one cell, and all of them of the first one's size, as the places are counted in
// multiples of it.
engine::Pixels Sheet(std::span<const engine::Pixels> cells, int columns) {
    const int count = static_cast<int>(cells.size());
    const engine::Vector2Int cell(cells[0].width, cells[0].height);
    // The rows are rounded up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows. Fewer cells than
    // columns make the sheet narrower.
    engine::Pixels sheet(std::min(columns, count) * cell.x, (count + columns - 1) / columns * cell.y, PAPER);
    for (int i = 0; i < count; ++i) sheet.Overlay(cells[i], i % columns * cell.x, i / columns * cell.y);
    return sheet;
}

struct GalleryTask {
    void AddTo(engine::CommandLine& commandLine) {
        commandLine.Add("DIR", "DIR", "Where the sheets go", folder);
        commandLine.Require("DIR");
        commandLine.Add("--only", "TEXT", "Only what has this in its kind or name, as in models/heroes", filter);
    }

    int Run(const Options& options) {
        Studio studio(options);
        std::filesystem::create_directories(folder);
        bool isEmpty = true;
        for (const Exhibition* exhibition : Exhibition::All()) {
            const std::vector<Exhibit> exhibits = exhibition->Exhibits();
            // Comes after the listing, because the listers are what loads the assets, and before
            // the drawing, so that broken content stops the run first.
            engine::CurrentContent().Problems().FailIfAny();
            std::vector<engine::Pixels> cells;
            for (const Exhibit& exhibit : exhibits) {
                const std::string path = engine::Format("{}/{}", exhibition->Name(), exhibit.name);
                // An empty filter is found at the start of any path, so without --only everything
                // is drawn.
                if (path.find(filter) == path.npos) continue;
                isEmpty = false;
                if (exhibition->Layout() == Sheets::OneEach) {
                    // The slashes become dashes to keep the sheets in one folder:
                    // screens/home/shop is saved as screens-home-shop.png.
                    Save(Captioned(studio, exhibit), engine::Replace(path, "/", "-"));
                } else {
                    cells.push_back(Captioned(studio, exhibit));
                }
            }
            if (!cells.empty()) SaveSheets(exhibition->Name(), cells);
        }
        if (isEmpty) engine::Fail(engine::Format("nothing in the gallery has '{}' in its name", filter));
        return EXIT_SUCCESS;
    }

    void SaveSheets(std::string_view name, std::span<const engine::Pixels> cells) const {
        // A cell 264 wide goes 2000 / 264 = 7 times into a row. A cell larger than the sheet would
        // give 0, and the loop below would take no cells and never end; the lower bound of 1 gives
        // it a sheet of its own.
        const engine::Vector2Int grid =
            glm::max(LARGEST_SHEET / engine::Vector2Int(cells[0].width, cells[0].height), 1);
        for (int number = 1; !cells.empty(); ++number) {
            const std::size_t count = std::min<std::size_t>(grid.x * grid.y, cells.size());
            Save(Sheet(cells.first(count), grid.x), engine::Format("{}-{}", name, number));
            // Drops the cells just saved, so the last sheet gets whatever remains.
            cells = cells.subspan(count);
        }
    }

    void Save(const engine::Pixels& sheet, std::string_view name) const {
        const std::filesystem::path file = folder / engine::Format("{}.png", name);
        sheet.SavePng(file);
        std::cout << file.string() << '\n';
    }

    std::filesystem::path folder;
    std::string filter;
};

const SubcommandOf<GalleryTask> GALLERY("gallery",
                                        "Draws contact sheets of the models, clips, sprites, areas and screens");

}  // namespace
}  // namespace Zorvan3D::inline Tools
