#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {

class Button;
class Image;
class Text;

// A copy of a template of content/templates/online, which outlasts changes of scene.
Ref<SceneObject> ShowServiceTemplate(const std::string& name);

// What a stand-in shows over the whole game. It is an Interruption until it ends, which it does exactly once: seen
// through, or dismissed by its button or the back key.
class ServiceScreen : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenEnded(std::function<void(bool isSeenThrough)> ended) { mEnded = std::move(ended); }

protected:
    void OnCreate() override;
    void End(bool isSeenThrough);
    // No time passes for tweens and animators, so a screen moves its own parts.
    virtual void Advance(float seconds) = 0;

private:
    void OnFrame() final;
    void OnDestroy() override;

    Ref<Button> dismiss;

    std::function<void(bool)> mEnded;
};

// Takes the place of a full-screen advert, and ends by itself after a countdown.
class AdvertCard : public ServiceScreen {
public:
    void Describe(Fields& fields) override;
    void Play(float seconds, bool isRewarded);

private:
    void Advance(float seconds) override;

    Ref<Text> countdown;
    Ref<Image> progress;
    Ref<SceneObject> rewardNote;
    Ref<SceneObject> rays;

    float mLength = 0.f;
    float mElapsed = 0.f;
};

// Asks whether to buy a product.
class PurchaseSheet : public ServiceScreen {
public:
    void Describe(Fields& fields) override;
    void Offer(const std::string& productTitle, const std::string& priceText);

private:
    void OnCreate() override;
    void Advance(float seconds) override;

    Ref<Button> confirm;
    Ref<Text> title;
    Ref<Text> price;
    Ref<SceneObject> sheet;

    float mElapsed = 0.f;
};

}  // namespace engine
