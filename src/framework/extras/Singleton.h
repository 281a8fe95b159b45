/// The single component of a class: the one found in the scenes, or else a new one that outlasts them.
#pragma once

#include <mutex>

#include "engine/scene/World.h"
#include "framework/PerRun.h"

namespace Core::Model {

template <class T>
class Singleton : public Component {
public:
    static inline PerRun<bool> applicationIsQuitting;

    static T& Instance() {
        const std::scoped_lock lock(lock_);
        if (!instance_) instance_ = World::Find<T>();
        if (!instance_)
            instance_ = World::Persistent().AddChild("(singleton) " + TypeName(typeid(T))).template Add<T>();
        return *instance_;
    }

protected:
    void Destroyed() override { applicationIsQuitting = true; }

private:
    static inline Handle<T> instance_;
    static inline std::recursive_mutex lock_;
};

}  // namespace Core::Model
