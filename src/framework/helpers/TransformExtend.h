/// Reads and writes single coordinates of an object's place. z is its `depth`, which no parent changes, and a half turn
/// about the x or y axis is a mirror.
#pragma once

#include "framework/pool/ObjectPool.h"

namespace TransformExtend {

inline float GetPosX(const Object& object) { return object.Position().x; }
inline float GetPosY(const Object& object) { return object.Position().y; }
// The same value as `GetLocalPosZ`, since depth is not relative to a parent.
inline float GetPosZ(const Object& object) { return object.depth; }
inline float GetLocalPosX(const Object& object) { return object.LocalPosition().x; }
inline float GetLocalPosY(const Object& object) { return object.LocalPosition().y; }
inline float GetLocalPosZ(const Object& object) { return object.depth; }

// Both coordinates are written, so the other one is read back first and passed on unchanged.
inline void SetX(Object& object, float x) { object.SetPosition({x, GetPosY(object)}); }
inline void SetY(Object& object, float y) { object.SetPosition({GetPosX(object), y}); }
inline void SetZ(Object& object, float z) { object.depth = z; }
inline void SetLocalX(Object& object, float x) { object.SetLocalPosition({x, GetLocalPosY(object)}); }
inline void SetLocalY(Object& object, float y) { object.SetLocalPosition({GetLocalPosX(object), y}); }
inline void SetLocalZ(Object& object, float z) { object.depth = z; }
// Reads, adds and writes back, so repeated calls add up.
inline void AddLocalX(Object& object, float x) { SetLocalX(object, GetLocalPosX(object) + x); }
inline void AddLocalY(Object& object, float y) { SetLocalY(object, GetLocalPosY(object) + y); }
inline void AddLocalZ(Object& object, float z) { object.depth += z; }

// Overwrites the depth too; the overload that takes a `Vec2` passes none on.
void SetPosition(Object& object, float x, float y, float z);
void SetLocalPosition(Object& object, float x, float y, float z);
inline void SetPosition(Object& object, Vec2 position) { object.SetPosition(position); }
inline void SetLocalPosition(Object& object, Vec2 position) { object.SetLocalPosition(position); }

// Signed: a negative value is a mirror, which `GetLocalRotation` reports as 180 about y.
inline float GetScaleX(const Object& object) { return object.LocalScale().x; }
inline float GetScaleY(const Object& object) { return object.LocalScale().y; }
inline void SetScale(Object& object, float scale) { object.SetLocalScale(scale); }
inline void SetScale(Object& object, Vec2 scale) { object.SetLocalScale(scale); }
// The sign counts as well, so this replaces a mirror that `SetLocalRotation` has put on the x
// axis.
inline void SetScaleX(Object& object, float x) { object.SetLocalScale({x, GetScaleY(object)}); }
inline void SetScaleY(Object& object, float y) { object.SetLocalScale({GetScaleX(object), y}); }

/// From 0 up to 360.
float GetRotation2D(const Object& object);
// Also from 0 up to 360, unlike the z of `GetLocalRotation`.
float GetLocalRotation2D(const Object& object);
// x and y are 0 or 180, from the signs of the scales of the object and all its parents; z is
// `GetRotation2D`.
Vec3 GetRotation(const Object& object);
/// With z from -180 to 180.
Vec3 GetLocalRotation(const Object& object);
// Angles in degrees. x and y survive only as signs of the local scale, so reading them back gives
// 0 or 180 whatever was set.
void SetRotation(Object& object, float x, float y, float z);
// Like `SetRotation`, but the parents' mirrors are left out of the reckoning.
void SetLocalRotation(Object& object, float x, float y, float z);
// Skips the mirror step of `SetRotation`.
inline void SetRotation2D(Object& object, float z) { object.SetRotation(z); }
inline void SetLocalRotation2D(Object& object, float z) { object.SetLocalRotation(z); }

// The list is the caller's own, so it does not follow later changes to the children, and its
// pointers keep none of them alive.
inline std::vector<Object*> GetChilds(const Object& parent) { return parent.Children(); }
/// Of the object and all below it.
void SetLayer(Object& object, int layer);
// Does the same as `RecycleChild`.
inline Object& ClearChild(Object& parent) { return ObjectPool::RecycleChild(parent); }
inline Object& RecycleChild(Object& parent) { return ObjectPool::RecycleChild(parent); }

}  // namespace TransformExtend

namespace VectorExtend {

inline Vec2 Multi(Vec2 a, Vec2 b) { return a * b; }
inline Vec3 Multi(Vec3 a, Vec3 b) { return a * b; }
// Packs the factors into a vector, so the result agrees with the overload above.
inline Vec3 Multi(Vec3 a, float x, float y, float z) { return a * Vec3{x, y, z}; }

}  // namespace VectorExtend
