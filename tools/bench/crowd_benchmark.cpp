/*
 * Draws a fixed crowd of models beneath a layer of interface cards and reports the time, draw
 * calls and triangles. The scene is spawned in full and run for one frame before the screen is
 * opened, and nothing moves afterwards, so the timed draws repeat the same picture.
 */
#include "bench/benchmark.h"
#include "engine/base/text.h"
#include "engine/render/offscreen.h"
#include "gallery/studio.h"

namespace Zorvan3D::inline Tools {
namespace {

constexpr int FRAMES = 200;
constexpr int COLUMNS = 7;
constexpr int BODIES = 98;
constexpr int CARDS = 20;
constexpr int HERO_EVERY = 4;
constexpr float SPACING = 15.f;

void SpawnCrowd(Studio& studio) {
    studio.Spawn("{position: [0, 215, -150], rotation: [55, 0, 0], Camera: {main: true, fieldOfView: 45}}");
    studio.Spawn("ModelRenderer: {model: {shapes: [{box: [600, 2, 600], at: [0, -1, 0], color: '#E8C587'}]}}");
    // Every fourth body from 0 to 96 is a hero, which makes 25 heroes and 73 rocks.
    for (int i = 0; i < BODIES; ++i) {
        const char* rock = "{shadow: 6, shapes: [{ball: 11, sides: 12, rough: 0.5, at: [0, 4, 0], color: '#C8824B'}]}";
        const auto body =
            studio.Spawn(engine::Format("ModelRenderer: {{model: {}}}", i % HERO_EVERY == 0 ? "heroes/kestrel" : rock));
        // Whole-number division lays out 14 rows of 7: columns run from -3 to 3 and rows from -7
        // to 6, so x spans -45 to 45 and z -105 to 90.
        body->SetPosition(engine::Vector3(i % COLUMNS - COLUMNS / 2, 0, i / COLUMNS - BODIES / COLUMNS / 2) * SPACING);
    }
}

// A third of the screen in cards, each with an icon and a label.
void SpawnInterface(Studio& studio) {
    const auto canvas = studio.Spawn("Canvas: {}");
    // Four cards to a row, at x -405, -135, 135 and 405, in five rows from y -890 up to -330.
    for (int i = 0; i < CARDS; ++i) {
        const auto card = studio.Spawn(engine::Format(R"(
RectTransform: {{at: [{}, {}], size: [260, 130]}}
Image: {{sprite: kit/panel}}
children:
  Icon: {{RectTransform: {{at: [-70, 0], size: 100}}, Image: {{sprite: {{class: ModelSprite, model: heroes/kestrel}}}}}}
  Label: {{RectTransform: {{at: [50, 0], size: 130}}, Text: {{text: 12345, outline: 0.1}}}})",
                                                      i % 4 * 270 - 405, i / 4 * 140 - 890));
        card->AttachTo(canvas);
    }
}

// The renderer's own yardstick, whatever the game's levels hold: 30,000 triangles in 100 draws under a full interface.
const Benchmark CROWD("crowd", [](const Trial& trial) {
    Studio studio(trial.options);
    SpawnCrowd(studio);
    SpawnInterface(studio);
    // One frame in which no time passes lets the world process what was spawned without moving it
    // on.
    engine::World::Current().RunFrame(0.f);

    engine::Offscreen screen(engine::Renderer::Edges::SmoothIfAffordable);
    // Supplies the counts and, being untimed, keeps the cost of the first picture out of the
    // median.
    const engine::DrawCounts counts = screen.Draw();
    PrintFigure("crowd_draw_ms", Median(SortedTimes(trial.Count(FRAMES), [&] { screen.Draw(); })));
    PrintFigure("crowd_draw_calls", counts.draws);
    PrintFigure("crowd_triangles", counts.triangles);
});

}  // namespace
}  // namespace Zorvan3D::inline Tools
