#include "engine/animation/channels.h"

#include "engine/scene/component.h"

namespace engine {
namespace {

Vector4 AsValue(const Quaternion& turn) {
    return {turn.x, turn.y, turn.z, turn.w};
}

Quaternion AsTurn(const Vector4& value) {
    return {value.w, value.x, value.y, value.z};
}

Ref<SceneObject> FindBelow(const SceneObject& top, std::string_view name) {
    for (int i = 0; i < top.ChildCount(); ++i) {
        const Ref<SceneObject> child = top.Child(i);
        if (const Ref<SceneObject> match = child->Name() == name ? child : FindBelow(*child, name)) return match;
    }
    return nullptr;
}

}  // namespace

Ref<Tracked> FindAnimated(SceneObject& root, std::string_view name, Channel channel) {
    const Ref<SceneObject> object = name == "." ? &root : FindBelow(root, name);
    return channel <= Channel::Scale || channel == Channel::Active ? object : nullptr;
}

Vector4 ReadChannel(Tracked& target, Channel channel) {
    const auto& object = static_cast<SceneObject&>(target);
    switch (channel) {
        case Channel::Move:
            return AsKeyValue(object.LocalPosition());
        case Channel::Turn:
            return AsValue(object.LocalRotation());
        case Channel::Scale:
            return AsKeyValue(object.LocalScale());
        default:
            return AsKeyValue(object.IsActive());
    }
}

void WriteChannel(Tracked& target, Channel channel, Vector4 value) {
    auto& object = static_cast<SceneObject&>(target);
    switch (channel) {
        case Channel::Move:
            return object.SetLocalPosition(value);
        case Channel::Turn:
            return object.SetLocalRotation(AsTurn(value));
        case Channel::Scale:
            return object.SetLocalScale(value);
        default:
            return object.SetActive(value.x > 0.5f);
    }
}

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

Vector4 Mix(Channel channel, const Vector4& from, const Vector4& to, float weight) {
    if (channel == Channel::Active) return to;
    return channel == Channel::Turn ? AsValue(Lerp(AsTurn(from), AsTurn(to), weight)) : Lerp(from, to, weight);
}

}  // namespace engine
