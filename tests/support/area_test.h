#pragma once

#include "engine/base/text.h"
#include "support/world_test.h"

// A world in which a test lays out a desert area of its own.
class AreaTest : public WorldTest {
protected:
    // The picture's first line is line 5 of scenes/Yard.yaml.
    void AuthorArea(std::initializer_list<std::string_view> picture, std::string_view legend = "{}") {
        std::string scene = engine::Format("extends: areas/base\ntheme: desert\nlegend: {}\nmap: |2\n", legend);
        for (const std::string_view line : picture) scene += engine::Format("  {}\n", line);
        Author("scenes/Yard.yaml", scene);
    }

    // Beside the managers that the boot scene makes for the whole run, as in the game.
    void EnterArea(std::initializer_list<std::string_view> picture, std::string_view legend = "{}") {
        AuthorArea(picture, legend);
        Spawn("extends: managers/all");
        Enter("Yard");
    }

    engine::Ref<engine::SceneObject> Named(std::string_view path) { return mWorld->SceneStage().FindChild(path); }
};
