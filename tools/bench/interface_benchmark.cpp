#include "bench/benchmark.h"
#include "engine/render/frame_passes.h"
#include "gallery/studio.h"

namespace Zorvan3D::inline Tools {
namespace {

constexpr int FRAMES = 500;
constexpr int BARS = 50;
constexpr int COLUMNS = 5;

// What a crowd's labelled health bars cost the processor in a frame, up to the finished draw list.
const Benchmark HEALTH_BARS("health_bars", [](const Trial& trial) {
    Studio studio(trial.options);
    studio.Spawn("{position: [40, 50, -200], Camera: {main: true}}");
    for (int i = 0; i < BARS; ++i) {
        studio.Spawn("{extends: kit/world_canvas, children: {Bar: kit/bar, Bar/Label: {text: 840}}}")
            ->SetPosition(engine::Vector3(i % COLUMNS * 20, i / COLUMNS * 10, 0));
    }
    engine::FramePasses passes;
    const auto frame = [&] {
        engine::World::Current().RunFrame(0.f);
        passes.Gather();
    };
    PrintFigure("health_bars_ms", Median(SortedTimes(trial.Count(FRAMES), frame)));
});

}  // namespace
}  // namespace Zorvan3D::inline Tools
