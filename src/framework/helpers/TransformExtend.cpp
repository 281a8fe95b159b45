/*
 * Presents the turn and the mirroring of a flat object as three angles. Reading takes the signs of
 * the scale as half turns about x and y; writing turns such angles back into signs of the local
 * scale and keeps its size. The world forms also multiply in the signs of all parents.
 */
#include "framework/helpers/TransformExtend.h"

namespace {

// -90 gives -90 - 360 * -1 = 270, and 360 gives 0.
float Wrapped(float degrees) { return degrees - 360 * std::floor(degrees / 360); }

/// -1 on each axis along which the scale is negative.
Vec2 LocalMirror(const Object& object) {
    return {std::copysign(1.f, object.LocalScale().x), std::copysign(1.f, object.LocalScale().y)};
}

// The recursion ends above the root, where nothing is mirrored.
Vec2 WorldMirror(const Object* object) {
    return object ? LocalMirror(*object) * WorldMirror(object->Parent()) : Vec2{1};
}

Vec3 AnglesOf(Vec2 mirror, float z) { return {mirror.y < 0 ? 180 : 0, mirror.x < 0 ? 180 : 0, z}; }

// The arguments cross over, as in `AnglesOf`: a turn about y flips the x axis, and one about x
// flips the y axis.
Vec2 MirrorOf(float x, float y) { return {std::copysign(1.f, Direction(y).x), std::copysign(1.f, Direction(x).x)}; }

}  // namespace

void TransformExtend::SetPosition(Object& object, float x, float y, float z) {
    object.SetPosition({x, y});
    object.depth = z;
}

void TransformExtend::SetLocalPosition(Object& object, float x, float y, float z) {
    object.SetLocalPosition({x, y});
    object.depth = z;
}

float TransformExtend::GetRotation2D(const Object& object) { return Wrapped(object.Rotation()); }

float TransformExtend::GetLocalRotation2D(const Object& object) { return Wrapped(object.LocalRotation()); }

Vec3 TransformExtend::GetRotation(const Object& object) {
    return AnglesOf(WorldMirror(&object), GetRotation2D(object));
}

Vec3 TransformExtend::GetLocalRotation(const Object& object) {
    const float z = GetLocalRotation2D(object);
    // 270 becomes -90, while 180 stays as it is.
    return AnglesOf(LocalMirror(object), z > 180 ? z - 360 : z);
}

void TransformExtend::SetRotation(Object& object, float x, float y, float z) {
    // A sign times itself is 1, so the present world mirror cancels the object's own sign and
    // leaves the parents' signs in. Those cancel in turn when the world mirror is next read, which
    // then equals the mirror asked for.
    object.SetLocalScale(object.LocalScale() * WorldMirror(&object) * MirrorOf(x, y));
    object.SetRotation(z);
}

void TransformExtend::SetLocalRotation(Object& object, float x, float y, float z) {
    // Multiplying by its own mirror makes the scale positive before the new signs go in.
    object.SetLocalScale(object.LocalScale() * LocalMirror(object) * MirrorOf(x, y));
    object.SetLocalRotation(z);
}

void TransformExtend::SetLayer(Object& object, int layer) {
    object.ForEachInTree([layer](Object& part) { part.layer = layer; });
}
