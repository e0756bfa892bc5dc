#pragma once

#include "engine/animation/animation_clip.h"

// What each channel of a clip means for the thing that it drives. A value is four numbers; a turn's are a quaternion's.
namespace engine {

class SceneObject;

// The object or component that has `channel`, on the first object of that name below `root`, or on `root` for ".".
Ref<Tracked> FindAnimated(SceneObject& root, std::string_view name, Channel channel);

// `target` comes from FindAnimated.
Vector4 ReadChannel(Tracked& target, Channel channel);
void WriteChannel(Tracked& target, Channel channel, Vector4 value);

// The value that a keyed one stands for.
Vector4 OverRest(Channel channel, const Vector4& rest, const Vector4& keyed);
Vector4 Mix(Channel channel, const Vector4& from, const Vector4& to, float weight);

}  // namespace engine
