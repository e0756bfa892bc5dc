#include "match/effects/floating_texts.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

#include "enemies/loot/clear_of_other_labels.h"
#include "enemies/loot/keeps_labels_out.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "match/effects/effect_random.h"

namespace Zorvan3D {
namespace {

// World units from where the number is asked for, a little above a head: clear of the bar and of the hero's figure.
constexpr engine::Vector3 ABOVE_THE_BAR{0.f, 15.f, 0.f};
// Above the head first; below it last, for a head so near the top of the screen that every rise from above it would
// reach the interface there, such as a tall boss's under his bar.
constexpr std::array<engine::Vector3, 10> FAN{{{0.f, 0.f, 0.f},
                                               {-14.f, 4.f, 0.f},
                                               {14.f, 4.f, 0.f},
                                               {-7.f, 10.f, 0.f},
                                               {7.f, 10.f, 0.f},
                                               {0.f, 15.f, 0.f},
                                               {-14.f, -12.f, 0.f},
                                               {14.f, -12.f, 0.f},
                                               {0.f, -20.f, 0.f},
                                               {0.f, -32.f, 0.f}}};
// The room that the figures of a damage take, in world units: three digits across, a digit's height up.
constexpr engine::Vector2 FIGURES{9.f, 5.f};

}  // namespace

ENGINE_REGISTER(Zorvan3D_HealthBeLossEffect);
ENGINE_REGISTER(Zorvan3D_NotificationEffect);

// Parallel to the screen: turned towards the camera's position, it would slant near the edges.
void FloatingText::OnAfterFrame() {
    if (const auto camera = engine::Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

void FloatingText::Show(engine::Ref<engine::Text> label, const std::string& text, engine::Color color, float seconds) {
    OnAfterFrame();
    label->SetText(text);
    label->SetColor(color);
    label->SetDepthTest(engine::DepthTest::Always);
    CallAfter(seconds, [this] { Object().SetActive(false); });
}

void Zorvan3D_HealthBeLossEffect::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _textAmountHealthBeLoss, _tfmParentOfTextAmountHealthBeLoss, _localScaleWhenCritDamage,
                  _existDurations);
    fields.Need(_textAmountHealthBeLoss, _tfmParentOfTextAmountHealthBeLoss);
}

void Zorvan3D_HealthBeLossEffect::Setup(int amountHealthBeLoss, bool isCritDamage) {
    _tfmParentOfTextAmountHealthBeLoss->SetLocalScale(isCritDamage ? _localScaleWhenCritDamage : engine::ONE);
    const engine::Color color = isCritDamage ? engine::Color::RED : engine::Color::WHITE;
    Show(_textAmountHealthBeLoss, std::to_string(amountHealthBeLoss), color, _existDurations);
}

// The places are tried in order. They are told apart by where their figures stand on the screen, whatever their
// depth: scattered round a head, the spots asked for differ, so the same place of two of them may coincide. Where every
// place of the fan is taken, as under a tall boss whose bar leaves only the few below his head, more are drawn at
// random round it before the least bad is taken: a number over another reads as one longer number.
void Zorvan3D_HealthBeLossEffect::FanOutClearOf(const std::vector<engine::Ref<Zorvan3D_HealthBeLossEffect>>& others) {
    constexpr int DRAWN_PLACES = 16;
    constexpr engine::Vector2 DRAWN_ACROSS{-21.f, 21.f};  // world units, as wide as the fan
    constexpr engine::Vector2 DRAWN_UP{-36.f, 18.f};      // from just below the fan's lowest place to its highest
    const std::vector<engine::Bounds> interface = KeepsLabelsOut::AllOnScreen();
    const std::vector<engine::Bounds> labels = ClearOfOtherLabels::AllOnScreen();
    const Rise rise = RiseOfLabel();
    engine::Vector3 best = FAN.front();
    int fewest = std::numeric_limits<int>::max();
    const auto tryPlace = [&](engine::Vector3 place) {
        FanOut(place);
        const int covered = CountCovered(others, interface, labels, rise);
        if (covered < fewest) std::tie(best, fewest) = std::tuple(place, covered);
    };
    for (std::size_t place = 0; place < FAN.size() && fewest > 0; ++place) tryPlace(FAN[place]);
    // Where a figure stands is only seen, so it draws from the effects' own stream, never from the fight's.
    for (int drawn = 0; drawn < DRAWN_PLACES && fewest > 0; ++drawn) {
        tryPlace(
            {EffectRandom().Range(DRAWN_ACROSS.x, DRAWN_ACROSS.y), EffectRandom().Range(DRAWN_UP.x, DRAWN_UP.y), 0.f});
    }
    FanOut(best);
}

void Zorvan3D_HealthBeLossEffect::FanOut(engine::Vector3 place) {
    _tfmParentOfTextAmountHealthBeLoss->SetLocalPosition(ABOVE_THE_BAR + place);
}

// The label is authored at the middle of its canvas, whose animator moves it.
Zorvan3D_HealthBeLossEffect::Rise Zorvan3D_HealthBeLossEffect::RiseOfLabel() const {
    const engine::SceneObject& label = _textAmountHealthBeLoss->Object();
    const engine::Ref<engine::SceneObject> canvas = label.Parent();
    const auto animator = canvas->GetComponent<engine::Animator>();
    const engine::Bounds reach = animator->ClipForState(animator->StateName())->Reach(label.Name());
    if (reach.IsEmpty()) return {};  // a label that stays where it is drawn
    const engine::Vector3 place = _tfmParentOfTextAmountHealthBeLoss->Position();
    return {canvas->ToWorldPoint(reach.min) - place, canvas->ToWorldPoint(reach.max) - place};
}

Zorvan3D_HealthBeLossEffect::Pose Zorvan3D_HealthBeLossEffect::PoseAt(float progress) const {
    const engine::SceneObject& label = _textAmountHealthBeLoss->Object();
    const engine::Ref<engine::SceneObject> canvas = label.Parent();
    const auto animator = canvas->GetComponent<engine::Animator>();
    const engine::AnimationClip& clip = *animator->ClipForState(animator->StateName());
    const auto offset = clip.ValueAt(label.Name(), engine::Channel::Move, progress);
    const auto scale = clip.ValueAt(label.Name(), engine::Channel::Scale, progress);
    const engine::Vector3 place = _tfmParentOfTextAmountHealthBeLoss->Position();
    return {canvas->ToWorldPoint(offset ? engine::Vector3(*offset) : engine::ZERO) - place, scale ? scale->x : 1.f};
}

engine::Vector2 Zorvan3D_HealthBeLossEffect::Figures() const {
    const engine::SceneObject& canvas = *_textAmountHealthBeLoss->Object().Parent();
    const float scale = engine::Distance(canvas.ToWorldPoint(engine::Vector3(1.f, 0.f, 0.f)), canvas.ToWorldPoint({}));
    const engine::Rect ink = _textAmountHealthBeLoss->InkRect();
    return {ink.width * scale, ink.height * scale};
}

// Both play one clip, so it is enough to follow them to the end of the older one's life. They are compared on the
// screen: figures at different depths, as those of a boss in mid-leap and of his landing, stand apart in the world
// and may still be drawn over each other.
bool Zorvan3D_HealthBeLossEffect::Meets(const Zorvan3D_HealthBeLossEffect& other, engine::Vector3 across,
                                        engine::Vector3 up) const {
    constexpr int MOMENTS = 8;
    const auto lens = engine::Camera::Main();
    if (!lens) return false;
    const auto onScreen = [&](const Zorvan3D_HealthBeLossEffect& number, float progress) {
        const Pose pose = number.PoseAt(progress);
        const engine::Vector2 half = number.Figures() * (pose.scale * 0.5f);
        const engine::Vector3 middle = number._tfmParentOfTextAmountHealthBeLoss->Position() + pose.offset;
        engine::Bounds box;
        for (const float side : {-1.f, 1.f}) {
            for (const float height : {-1.f, 1.f}) {
                const engine::Vector3 pixel =
                    lens->WorldToScreenPoint(middle + across * (side * half.x) + up * (height * half.y));
                box.Include(engine::Vector3(pixel.x, pixel.y, 0.f));
            }
        }
        return box;
    };
    const float age = other._textAmountHealthBeLoss->Object().Parent()->GetComponent<engine::Animator>()->Progress();
    for (int moment = 0; moment <= MOMENTS; ++moment) {
        const float later = (1.f - age) * static_cast<float>(moment) / MOMENTS;
        if (onScreen(*this, later).Intersects(onScreen(other, age + later))) return true;
    }
    return false;
}

int Zorvan3D_HealthBeLossEffect::CountCovered(const std::vector<engine::Ref<Zorvan3D_HealthBeLossEffect>>& others,
                                              const std::vector<engine::Bounds>& interface,
                                              const std::vector<engine::Bounds>& labels, const Rise& rise) const {
    const engine::Vector3 spot = _tfmParentOfTextAmountHealthBeLoss->Position();
    // It faces the camera, so its own axes are the screen's.
    const engine::Vector3 across = Object().Right();
    const engine::Vector3 up = Object().Up();
    const int covered =
        static_cast<int>(std::ranges::count_if(others, [&](const auto& other) { return Meets(*other, across, up); }));
    // A pickup's label under the figures is as bad as another number ("115" over "+1 Explosive Token"); under the
    // interface's buttons, bars or counters, the figures cannot be read at all: worse than over all the rest.
    const int overLabels = CountUnder(labels, {spot}, across, up);
    const int worst = static_cast<int>(others.size() + labels.size()) + 1;
    // The figures rise into whatever lies above them before they fade, so the interface is kept off their whole way,
    // and off the stretch between it and the head that they belong to: beyond the boss's bar they would be read as no
    // one's.
    const engine::Vector3 head = Object().Position();
    const bool underInterface = CountUnder(interface, {head, spot + rise.low, spot + rise.high}, across, up) > 0;
    return underInterface ? worst + covered + overLabels : covered + overLabels;
}

int Zorvan3D_HealthBeLossEffect::CountUnder(const std::vector<engine::Bounds>& parts,
                                            std::initializer_list<engine::Vector3> way, engine::Vector3 across,
                                            engine::Vector3 up) const {
    const auto lens = engine::Camera::Main();
    if (!lens) return 0;
    engine::Bounds figures;
    for (const engine::Vector3& spot : way) {
        for (const float side : {-0.5f, 0.5f}) {
            for (const float height : {-0.5f, 0.5f}) {
                const engine::Vector3 corner = spot + across * (side * FIGURES.x) + up * (height * FIGURES.y);
                const engine::Vector3 pixel = lens->WorldToScreenPoint(corner);
                figures.Include(engine::Vector3(pixel.x, pixel.y, 0.f));
            }
        }
    }
    return static_cast<int>(
        std::ranges::count_if(parts, [&](const engine::Bounds& part) { return part.Intersects(figures); }));
}

void Zorvan3D_NotificationEffect::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _textNotification, _existDurations);
    fields.Need(_textNotification);
}

}  // namespace Zorvan3D
