#pragma once

#include <initializer_list>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace Zorvan3D {

// A pooled text in the world, which faces the camera and shows through whatever is in front of it. Its animator starts
// afresh with every activation.
class FloatingText : public engine::Component {
protected:
    void Show(engine::Ref<engine::Text> label, const std::string& text, engine::Color color, float seconds);

private:
    // One that rides on a turning hero would turn with him.
    void OnAfterFrame() override;
};

// The number that a hit knocks out of its victim: white, or large and red for a critical one.
class Zorvan3D_HealthBeLossEffect : public FloatingText {
public:
    void Describe(engine::Fields& fields) override;

    void Setup(int amountHealthBeLoss, bool isCritDamage);
    // Draws it above its bar, or, where that would cover one of `others` or a pickup's label or rise under the
    // interface, at the first place fanned out round it that covers none of them over their lives and whose rise is
    // clear of the interface; where every place does, at the one that covers the fewest.
    void FanOutClearOf(const std::vector<engine::Ref<Zorvan3D_HealthBeLossEffect>>& others);

private:
    // The lowest and highest points of the label's way over its life, in world units from the place it is drawn at.
    struct Rise {
        engine::Vector3 low;
        engine::Vector3 high;
    };

    void FanOut(engine::Vector3 place);
    Rise RiseOfLabel() const;
    // Where the figures stand, from the place they are drawn at, and how large they are drawn, once they have played
    // that fraction of their rise.
    struct Pose {
        engine::Vector3 offset;
        float scale = 1.f;
    };
    Pose PoseAt(float progress) const;
    // The room that its figures take at their full size, in world units.
    engine::Vector2 Figures() const;
    // Whether its figures, starting now from where they are drawn, would come over those of `other` at some moment of
    // the rest of the other's life: the older figures have risen further and slow down, so newer ones below catch up.
    bool Meets(const Zorvan3D_HealthBeLossEffect& other, engine::Vector3 across, engine::Vector3 up) const;
    // The parts of the interface that keep labels out, and the pickups' labels, are measured once for all the places
    // tried.
    int CountCovered(const std::vector<engine::Ref<Zorvan3D_HealthBeLossEffect>>& others,
                     const std::vector<engine::Bounds>& interface, const std::vector<engine::Bounds>& labels,
                     const Rise& rise) const;
    // How many of the flat pixel rectangles the box round the figures at all of the spots would lie over.
    int CountUnder(const std::vector<engine::Bounds>& parts, std::initializer_list<engine::Vector3> way,
                   engine::Vector3 across, engine::Vector3 up) const;

    engine::Ref<engine::Text> _textAmountHealthBeLoss;
    engine::Ref<engine::SceneObject> _tfmParentOfTextAmountHealthBeLoss;
    engine::Vector3 _localScaleWhenCritDamage{1.4f};
    float _existDurations = 1.25f;
};

// A word over the hero, such as "NO AMMO".
class Zorvan3D_NotificationEffect : public FloatingText {
public:
    void Describe(engine::Fields& fields) override;

    void Setup(const std::string& message, engine::Color color) {
        Show(_textNotification, message, color, _existDurations);
    }

private:
    engine::Ref<engine::Text> _textNotification;
    float _existDurations = 0.6f;
};

}  // namespace Zorvan3D
