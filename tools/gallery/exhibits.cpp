/*
 * Lists and draws the models, clips, weapon holds, foes, sprites and areas of the content for the
 * gallery. Each Exhibition pairs a name with a lister that loads assets, drops what cannot be
 * shown and returns closures; nothing is drawn until the gallery calls one with its Studio. A
 * drawing spawns its subject, poses it if it has a clip, frames the camera on its bounds and
 * overlays the shot on a strip or picture. The pose has to come before the bounds are read, or the
 * camera would frame the body at rest.
 */
#include "gallery/exhibits.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_overrides.h"
#include "engine/animation/pose.h"
#include "engine/animation/state_machine.h"
#include "engine/area/scenery.h"
#include "engine/base/text.h"
#include "engine/render/model_renderer.h"
#include "engine/ui/sprite.h"

namespace Zorvan3D::inline Tools {
namespace {

using engine::Pixels;
using engine::Ref;

// The gallery works out a sheet's grid from its first picture, so the pictures of one exhibition
// must share a size. That is why these are constants and do not follow the subject.
constexpr engine::Vector2Int CELL{260, 260};
constexpr engine::Vector2Int POSE_CELL{200, 200};
constexpr engine::Vector2Int SPRITE_CELL{160, 160};
constexpr engine::Vector2Int AREA_CELL{520, 780};
constexpr int ICON_SIZE = 128;
// The number of cells in a strip for clips and for foes. Eight cells of 200 pixels make 1600,
// which still fits the gallery's widest sheet.
constexpr int POSES = 8;
constexpr float PLAY_PITCH = 55.f;

// Spawns the model turned by yaw and returns its renderer, from which callers read the bounds or
// reach the object. The doubled braces in the text are how Format writes a single one.
Ref<engine::ModelRenderer> Show(Studio& studio, const engine::Model& model, float yaw) {
    return studio
        .Spawn(engine::Format("{{rotation: [0, {}, 0], ModelRenderer: {{model: {}}}}}", yaw, model.AssetName()))
        ->GetComponent<engine::ModelRenderer>();
}

// From the front, from behind as the match's camera sees it, and as an icon.
Pixels DrawModel(Studio& studio, const engine::Model& model) {
    // Two views of 260 and an icon of 128 make a picture 648 wide and 260 high.
    Pixels picture(2 * CELL.x + ICON_SIZE, CELL.y, Studio::BACKDROP);
    int x = 0;
    for (const auto& [pitch, yaw] : {std::pair(15.f, 150.f), std::pair(PLAY_PITCH, 35.f)}) {
        // The yaw turns the model and the pitch tilts the camera, so the bounds are those of the
        // model as already turned.
        studio.Frame(Show(studio, model, yaw)->WorldBounds(), {pitch, 0.f, 0.f}, CELL);
        picture.Overlay(studio.Shoot(CELL), x, 0);
        x += CELL.x;
    }
    // Centred in height: (260 - 128) / 2 puts the icon 66 pixels down, right of both views at x
    // 520.
    picture.Overlay(model.Icon(ICON_SIZE), x, (CELL.y - ICON_SIZE) / 2);
    return picture;
}

Ref<engine::ModelRenderer> ShowPosed(Studio& studio, const engine::Model& model, const engine::AnimationClip& clip,
                                     int step) {
    const Ref<engine::ModelRenderer> body = Show(studio, model, 125.f);
    engine::Pose pose;
    pose.Bind(body->Object(), clip);
    pose.Follow(clip);
    // A looping clip ends where it began, so its steps go from 0 to 7/8 and the first pose is not
    // shown twice. Any other clip is divided by 7, so that step 7 gives 1 and the strip ends on
    // its last pose.
    pose.Show(static_cast<float>(step) / (clip.Loops() ? POSES : POSES - 1), 1.f);
    return body;
}

Pixels DrawClip(Studio& studio, const engine::Model& model, const engine::AnimationClip& clip) {
    // The bodies are posed twice. The first round gathers the space that all the poses take
    // together, and the second draws each of them in that one frame, so the scale stays the same
    // along the strip and a movement shows as a movement.
    engine::Bounds reach;
    for (int i = 0; i < POSES; ++i) {
        const Ref<engine::ModelRenderer> body = ShowPosed(studio, model, clip, i);
        const auto pose = body->CurrentPose();
        for (const engine::MeshVertex& vertex : body->SharedMesh()->Vertices()) {
            // Measures the vertices where the pose puts them, each moved by the one bone it hangs
            // on.
            reach.Include(engine::TransformPoint(pose[vertex.bone], vertex.position));
        }
        // A body that was only measured must go, or it would stand in the pictures of the second
        // round.
        body->Object().Destroy();
    }
    Pixels strip(POSES * POSE_CELL.x, POSE_CELL.y);
    for (int i = 0; i < POSES; ++i) {
        ShowPosed(studio, model, clip, i);
        studio.Frame(reach, {20.f, 0.f, 0.f}, POSE_CELL);
        strip.Overlay(studio.Shoot(POSE_CELL), i * POSE_CELL.x, 0);
    }
    return strip;
}

// A hero holding one weapon, posed as the match shows him: twice at rest, twice walking and four times firing, seen
// from behind and above, where a long gun that clips the head or points at the ground shows at once.
struct Hold {
    Ref<engine::AnimationClip> clip;
    // How far into the clip the pose is taken: 0 is its start and 0.5 its middle.
    float progress;
};

Ref<engine::ModelRenderer> ShowHolding(Studio& studio, const engine::Model& body, const engine::Model& weapon,
                                       const Hold& hold) {
    const auto hero = studio.Spawn(
        engine::Format("{{rotation: [0, 125, 0], ModelRenderer: {{model: {}}}, children: {{Held: {{parent: Weapon, "
                       "ModelRenderer: {{model: {}}}}}}}}}",
                       body.AssetName(), weapon.AssetName()));
    engine::Pose pose;
    pose.Bind(*hero, *hold.clip);
    pose.Follow(*hold.clip);
    pose.Show(hold.progress, 1.f);
    // The renderer of the hero alone; the weapon's own is among the children, where DrawHolds
    // looks for it.
    return hero->GetComponent<engine::ModelRenderer>();
}

Pixels DrawHolds(Studio& studio, const engine::Model& body, const engine::Model& weapon,
                 const std::vector<Hold>& holds) {
    Pixels strip(static_cast<int>(holds.size()) * POSE_CELL.x, POSE_CELL.y);
    for (std::size_t i = 0; i < holds.size(); ++i) {
        const Ref<engine::ModelRenderer> hero = ShowHolding(studio, body, weapon, holds[i]);
        // The weapon's bounds are added to the hero's, so that a long barrel is not cut off. Each
        // cell is framed for itself here, so the scale may change from one to the next, unlike in
        // DrawClip.
        engine::Bounds reach = hero->WorldBounds();
        for (const auto& renderer : hero->Object().GetComponentsInChildren<engine::MeshRenderer>()) {
            reach.Include(renderer->WorldBounds());
        }
        studio.Frame(reach, {20.f, 0.f, 0.f}, POSE_CELL);
        strip.Overlay(studio.Shoot(POSE_CELL), static_cast<int>(i) * POSE_CELL.x, 0);
    }
    return strip;
}

// The model that has every bone the clip moves and whose name begins most like the clip's.
Ref<engine::Model> BodyFor(const engine::AnimationClip& clip) {
    Ref<engine::Model> best;
    // Below any real likeness, so a fitting model whose name shares no letter with the clip's, a
    // likeness of 0, still beats having none. If no model fits, the empty reference comes back and
    // the caller leaves the clip out.
    std::ptrdiff_t bestLikeness = -1;
    for (const Ref<engine::Model>& model : engine::CurrentContent().LoadAssets<engine::Model>()) {
        const auto isBone = [&](const auto& curve) { return model->Rig().Find(curve.target).has_value(); };
        // A clip without curves would fit every model, as all_of is true for an empty range, so it
        // is turned away by itself.
        if (clip.Curves().empty() || !std::ranges::all_of(clip.Curves(), isBone)) continue;
        // The number of letters the two names share at the start: foe_walk and foe_big give 4. On
        // a tie the model listed first stays, because the comparison below is strict.
        const auto likeness =
            std::ranges::mismatch(clip.AssetName(), model->AssetName()).in1 - clip.AssetName().begin();
        if (likeness > bestLikeness) std::tie(best, bestLikeness) = std::pair(model, likeness);
    }
    return best;
}

Pixels DrawSprite(Studio& studio, const engine::Sprite& sprite) {
    constexpr float LONGER_SIDE = 960.f;  // canvas units
    const engine::Vector2 size = sprite.Size();
    studio.Frame({}, engine::ZERO, SPRITE_CELL);
    studio.Spawn(
        engine::Format("{{Canvas: {{}}, children: {{Sprite: {{scale: {}, RectTransform: {{size: [{}, {}]}}, "
                       "Image: {{sprite: {}}}}}}}}}",
                       LONGER_SIDE / std::max(size.x, size.y), size.x, size.y, sprite.AssetName()));
    return studio.Shoot(SPRITE_CELL);
}

Pixels DrawScene(Studio& studio, const std::string& scene) {
    studio.SpawnScenery(scene);
    // Gathers both what the mesh renderers draw and the extent of each Scenery, so that the camera
    // takes in the whole area.
    engine::Bounds bounds;
    for (const auto& renderer : engine::FindAll<engine::MeshRenderer>()) bounds.Include(renderer->WorldBounds());
    for (const auto& scenery : engine::FindAll<engine::Scenery>()) bounds.Include(scenery->Extent());
    studio.Frame(bounds, {70.f, 0.f, 0.f}, AREA_CELL);
    return studio.Shoot(AREA_CELL);
}

// Constructing an Exhibition only stores the lister, so the content is first asked for when the
// gallery calls Exhibits. The triangle count is part of the exhibit's name, and so of its caption
// and of the text that --only searches.
const Exhibition MODELS("models", [] {
    std::vector<Exhibit> exhibits;
    for (const Ref<engine::Model>& model : engine::CurrentContent().LoadAssets<engine::Model>()) {
        exhibits.push_back(
            {engine::Format("{}, {} triangles", model->AssetName(), model->SharedMesh()->TriangleCount()),
             [model](Studio& studio) { return DrawModel(studio, *model); }});
    }
    return exhibits;
});

const Exhibition CLIPS("clips", [] {
    std::vector<Exhibit> exhibits;
    for (const Ref<engine::AnimationClip>& clip : engine::CurrentContent().LoadAssets<engine::AnimationClip>()) {
        const Ref<engine::Model> body = BodyFor(*clip);
        if (body)
            exhibits.push_back({clip->AssetName(), [=](Studio& studio) { return DrawClip(studio, *body, *clip); }});
    }
    return exhibits;
});

// Each weapon's family, at its least and its most stars, in the hands of the first hero.
const Exhibition HOLDS("holds", [] {
    engine::Content& content = engine::CurrentContent();
    const Ref<engine::StateMachine> machine = content.LoadAsset<engine::StateMachine>("hero");
    const Ref<engine::Model> body = content.LoadAsset<engine::Model>("heroes/kestrel");
    const std::vector<Ref<engine::Model>> models = content.LoadAssets<engine::Model>();
    std::vector<Exhibit> exhibits;
    for (const Ref<engine::ClipOverrides>& set : content.LoadAssets<engine::ClipOverrides>()) {
        // A clip that the weapon's set gives for a state goes before the one in the hero's state
        // machine. A state found in neither yields an empty reference, and the loop below leaves
        // it out.
        const auto clipOf = [&](const std::string& state) {
            const auto found = set->Clips().find(state);
            if (found != set->Clips().end()) return found->second;
            const engine::StateMachine::State* named = machine->Named(state);
            return named ? named->clip : Ref<engine::AnimationClip>();
        };
        std::vector<Hold> holds;
        for (const auto& [state, progress] : {std::pair("idle", 0.f),
                                              {"idle", 0.5f},
                                              {"walk", 0.f},
                                              {"walk", 0.5f},
                                              {"attack", 0.f},
                                              {"attack", 0.15f},
                                              {"attack", 0.4f},
                                              {"attack", 0.7f}}) {
            if (const auto clip = clipOf(state)) holds.push_back({clip, progress});
        }
        // The underscore ends the family's name: a set called smg takes weapons/smg_1 but not
        // weapons/smgs_1.
        const std::string family = "weapons/" + set->AssetName() + "_";
        std::vector<Ref<engine::Model>> weapons;
        for (const Ref<engine::Model>& model : models) {
            if (model->AssetName().starts_with(family)) weapons.push_back(model);
        }
        if (weapons.empty() || !body) continue;
        // Takes the first and the last of the family as listed, so which stars these are rests on
        // the order in which LoadAssets returns the models.
        for (const Ref<engine::Model>& weapon : {weapons.front(), weapons.back()}) {
            // Copies the list of holds and the references, because they are locals of the lister
            // and the drawing happens after it has returned.
            exhibits.push_back({"holds " + weapon->AssetName(),
                                [=](Studio& studio) { return DrawHolds(studio, *body, *weapon, holds); }});
        }
    }
    return exhibits;
});

// A foe as a level places it, with what it holds, in the states that its animator plays: at rest, walking, shooting or
// striking, and in its first skills.
Pixels DrawCast(Studio& studio, Ref<engine::SceneObject> body, const engine::Animator& animator) {
    // The pointers are borrowed from the animator, which the exhibit's closure holds a reference
    // to while the strip is drawn.
    std::vector<std::pair<const engine::AnimationClip*, float>> poses;
    for (const auto& [state, progress] : {std::pair("idle", 0.f),
                                          {"idle", 0.5f},
                                          {"walk", 0.25f},
                                          {"attack", 0.f},
                                          {"attack", 0.3f},
                                          {"attack", 0.6f},
                                          {"skill_1", 0.4f},
                                          {"skill_2", 0.5f}}) {
        // A state without a clip is skipped and the later ones move up to the left.
        if (const engine::AnimationClip* clip = animator.ClipForState(state)) poses.emplace_back(clip, progress);
    }
    // The width is fixed at eight cells whatever was found: with seven poses the last 200 pixels
    // remain backdrop, and the strips still share a size.
    Pixels strip(POSES * POSE_CELL.x, POSE_CELL.y, Studio::BACKDROP);
    for (std::size_t i = 0; i < poses.size() && i < POSES; ++i) {
        // Poses a fresh copy for each cell and leaves the template as it was. Only the Body child
        // is copied, so the animator on the foe's root is not part of the picture.
        const auto shown = engine::Instantiate(body);
        shown->SetEulerAngles({0.f, 125.f, 0.f});
        engine::Pose pose;
        pose.Bind(*shown, *poses[i].first);
        pose.Follow(*poses[i].first);
        pose.Show(poses[i].second, 1.f);
        engine::Bounds reach;
        for (const auto& renderer : shown->GetComponentsInChildren<engine::MeshRenderer>()) {
            reach.Include(renderer->WorldBounds());
        }
        studio.Frame(reach, {20.f, 0.f, 0.f}, POSE_CELL);
        strip.Overlay(studio.Shoot(POSE_CELL), static_cast<int>(i) * POSE_CELL.x, 0);
    }
    return strip;
}

const Exhibition CAST("cast", [] {
    engine::Content& content = engine::CurrentContent();
    std::vector<Exhibit> exhibits;
    for (const std::string& name : content.TemplateNames()) {
        if (!name.starts_with("bosses/") && !name.starts_with("enemies/")) continue;
        const Ref<engine::SceneObject> original = content.LoadTemplate(name);
        // Without a template both lookups are skipped, and the check below then passes over the
        // name.
        const Ref<engine::SceneObject> body = original ? original->FindChild("Body") : nullptr;
        const Ref<engine::Animator> animator = original ? original->GetComponent<engine::Animator>() : nullptr;
        // Inactive children count too, as a renderer in a template that has not come to life would
        // otherwise be missed.
        if (!body || !animator || !body->GetComponentInChildren<engine::ModelRenderer>(engine::Inactive::Include))
            continue;
        exhibits.push_back({"cast " + name, [=](Studio& studio) { return DrawCast(studio, body, *animator); }});
    }
    return exhibits;
});

const Exhibition SPRITES("sprites", [] {
    std::vector<Exhibit> exhibits;
    for (const Ref<engine::Sprite>& sprite : engine::CurrentContent().LoadAssets<engine::Sprite>()) {
        exhibits.push_back({sprite->AssetName(), [sprite](Studio& studio) { return DrawSprite(studio, *sprite); }});
    }
    return exhibits;
});

const Exhibition AREAS("areas", [] {
    std::vector<Exhibit> exhibits;
    for (const std::string& scene : engine::CurrentContent().SceneNames()) {
        // The name is copied into the closure, since the loop's reference need not outlive the
        // lister.
        exhibits.push_back({scene, [scene](Studio& studio) { return DrawScene(studio, scene); }});
    }
    return exhibits;
});

}  // namespace
}  // namespace Zorvan3D::inline Tools
