/*
 * Joins a clip's channels to the scene, with every value carried as a `Vector4`. FindAnimated
 * picks the object or component that holds a channel's property, and ReadChannel and WriteChannel
 * cast that target back to the same type, so the three switches must agree on which type serves
 * which channel. OverRest and Mix only compute: one applies a keyed value to the rest value, the
 * other blends two results.
 */
#include "engine/animation/channels.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Nothing checks this cast, so a target that was found for one channel must not be used with a
// channel of another type.
template <class T>
T& As(Tracked& target) {
    return static_cast<T&>(target);
}

Vector4 AsValue(const Quaternion& turn) {
    return {turn.x, turn.y, turn.z, turn.w};
}

// The constructor takes w first, while the four numbers keep it last.
Quaternion AsTurn(const Vector4& value) {
    return {value.w, value.x, value.y, value.z};
}

// A rectangle moves from its anchor, so that it keeps its place when the screen changes shape.
Vector3 PlaceOf(const SceneObject& object) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    return rect ? Vector3(rect->AnchoredPosition(), 0.f) : object.LocalPosition();
}

// This must choose the same property as PlaceOf, or a clip would add its keys to one position and
// write the sum to another.
void Place(SceneObject& object, const Vector3& place) {
    if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>()) return rect->SetAnchoredPosition(place);
    object.SetLocalPosition(place);
}

// Depth first: a match deep below the first child wins over the second child itself.
Ref<SceneObject> FindBelow(const SceneObject& top, std::string_view name) {
    for (int i = 0; i < top.ChildCount(); ++i) {
        const Ref<SceneObject> child = top.Child(i);
        if (const Ref<SceneObject> match = child->Name() == name ? child : FindBelow(*child, name)) return match;
    }
    return nullptr;
}

}  // namespace

Ref<Tracked> FindAnimated(SceneObject& root, std::string_view name, Channel channel) {
    // The root answers only to ".", since the search by name starts at its children.
    const Ref<SceneObject> object = name == "." ? &root : FindBelow(root, name);
    if (!object) return nullptr;
    switch (channel) {
        case Channel::Size:
            return object->GetComponent<RectTransform>();
        case Channel::Color:
        case Channel::Alpha:
            return object->GetComponent<Graphic>();
        case Channel::Fill:
            return object->GetComponent<Image>();
        default:
            return object;
    }
}

Vector4 ReadChannel(Tracked& target, Channel channel) {
    switch (channel) {
        case Channel::Move:
            return AsKeyValue(PlaceOf(As<SceneObject>(target)));
        case Channel::Turn:
            return AsValue(As<SceneObject>(target).LocalRotation());
        case Channel::Scale:
            return AsKeyValue(As<SceneObject>(target).LocalScale());
        case Channel::Size:
            return AsKeyValue(As<RectTransform>(target).SizeDelta());
        case Channel::Color:
            return AsKeyValue(As<Graphic>(target).GetColor());
        case Channel::Alpha:
            return AsKeyValue(As<Graphic>(target).Alpha());
        case Channel::Fill:
            return AsKeyValue(As<Image>(target).FillAmount());
        case Channel::Active:
            break;
    }
    return AsKeyValue(As<SceneObject>(target).IsActive());
}

void WriteChannel(Tracked& target, Channel channel, Vector4 value) {
    switch (channel) {
        case Channel::Move:
            return Place(As<SceneObject>(target), value);
        case Channel::Turn:
            return As<SceneObject>(target).SetLocalRotation(AsTurn(value));
        case Channel::Scale:
            return As<SceneObject>(target).SetLocalScale(value);
        case Channel::Size:
            return As<RectTransform>(target).SetSizeDelta(value);
        case Channel::Color:
            return As<Graphic>(target).SetColor(AsColor(value));
        case Channel::Alpha:
            return As<Graphic>(target).SetAlpha(value.x);
        case Channel::Fill:
            return As<Image>(target).SetFillAmount(value.x);
        case Channel::Active:
            // Keys can be eased, so a smooth run from 1 to 0 leaves the object active until the
            // value reaches 0.
            return As<SceneObject>(target).SetActive(value.x > 0.f);
    }
}

// A rest turn is a quaternion but a keyed one is Euler angles, so only `keyed` is converted. With
// 2 at rest and 0.5 keyed, Move gives 2.5 and Scale gives 1; the channels under `default` ignore
// the rest value.
Vector4 OverRest(Channel channel, const Vector4& rest, const Vector4& keyed) {
    switch (channel) {
        case Channel::Move:
        case Channel::Size:
            return rest + keyed;
        case Channel::Turn:
            return AsValue(AsTurn(rest) * FromEuler(keyed));
        case Channel::Scale:
            return rest * keyed;
        default:
            return keyed;
    }
}

// Active has no halfway state, so it takes the new value at once, even at weight 0.
Vector4 Mix(Channel channel, const Vector4& from, const Vector4& to, float weight) {
    if (channel == Channel::Active) return to;
    return channel == Channel::Turn ? AsValue(Lerp(AsTurn(from), AsTurn(to), weight)) : Lerp(from, to, weight);
}

}  // namespace engine
