/// The pool's operations as free functions of a template or a copy: `Recycle(effect)`.
#pragma once

#include "framework/pool/ObjectPool.h"

namespace ObjectPoolExtensions {

inline void CreatePool(const Template& source, int initialPoolSize = 0) {
    ObjectPool::CreatePool(source, initialPoolSize);
}
/// `place` is a parent, a position and a rotation, in any of the forms that the pool takes.
Object& Spawn(const Template& source, auto&&... place) { return ObjectPool::Spawn(source, place...); }
/// Takes an object or any of its components.
void Recycle(auto& copy) { ObjectPool::Recycle(copy); }
inline void RecycleAll(const Template& source) { ObjectPool::RecycleAll(source); }

inline constexpr auto& CountPooled = ObjectPool::CountPooled;
inline constexpr auto& CountSpawned = ObjectPool::CountSpawned;
auto GetPooled(const Template& source, auto... list) { return ObjectPool::GetPooled(source, list...); }
auto GetSpawned(const Template& source, auto... list) { return ObjectPool::GetSpawned(source, list...); }

}  // namespace ObjectPoolExtensions
