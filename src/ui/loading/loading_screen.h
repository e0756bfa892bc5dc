#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {
class Content;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Zorvan3D::inline UI {

// Shows one of its pictures over a creeping bar, and after a delay loads the next scene behind them.
class LoadingScreen : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;

protected:
    void OnFirstFrame() override;
    // Asked once the delay is over. With none, the screen stays.
    virtual std::optional<std::string> ChooseNextScene() = 0;

private:
    void OnFrame() override;
    void RandomBackground();
    engine::Routine Delay();

    engine::Ref<engine::Image> imgLoadingBar;
    float waitDurationsForStartToLoad = 2.f;  // seconds
    engine::Ref<engine::Image> _background1;
    engine::Ref<engine::Image> _background2;
    engine::Ref<engine::Image> _mainBackground;
    engine::Ref<engine::RectTransform> _titleRect;
    // These three have one entry for each picture.
    std::vector<engine::Ref<engine::Sprite>> _backgroundSprites;
    std::vector<engine::Ref<engine::Sprite>> _mainBackgroundSprites;
    std::vector<engine::Vector2> _titleAnchorPosition;
};

// The first screen of every launch. It counts the launch and looks for an update, and leads to the home screen, or a
// new player to the first tutorial.
class Zorvan3D_LoadingHomeScreen : public LoadingScreen {
private:
    void OnFirstFrame() override;
    void CheckForUpdate();
    std::optional<std::string> ChooseNextScene() override;
};

// Leads to the area at which the player stands in the mode being played.
class Zorvan3D_LoadingGameplay : public LoadingScreen {
private:
    std::optional<std::string> ChooseNextScene() override;
};

// The two loading scenes are the only ones that lead on by themselves, so one without its own screen, emptied or cut
// short, would hold the player on it for good. Adds what is wrong to the content's problems, at the scene's last line.
// Content with no scene to load matches in, such as a test's, leads on by other means and is let be. The check and the
// game both refuse the rest, so the game stops with the message instead of hanging on its boot screen.
void CheckLoadingScenes(engine::Content& content);

}  // namespace Zorvan3D::inline UI
