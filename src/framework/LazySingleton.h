/// The base of a component that is made, on an object of its own in the active scene, when it is first asked for.
/// Once destroyed it stays so for the rest of the run.
#pragma once

#include "engine/scene/World.h"
#include "framework/PerRun.h"

template <class T>
class LazySingleton : public Component {
public:
    static T* Instance() {
        if (singletonDestroyed) {
            Log::Warning("[Singleton] Singleton was already destroyed by quiting game. Returning null");
            return nullptr;
        }
        if (!instance) World::ActiveScene().AddChild(TypeName(typeid(T))).template Add<T>();
        return instance;
    }

    /// The instance if there is one, without making it and without a warning.
    static T* Existing() { return instance; }

protected:
    void Created() override {
        if (!instance && !singletonDestroyed) {
            instance = static_cast<T*>(this);
        } else {
            Remove();
        }
    }

    void Destroyed() override {
        if (instance.Get() != this) return;
        singletonDestroyed = true;
        instance = nullptr;
    }

private:
    static inline Handle<T> instance;
    static inline PerRun<bool> singletonDestroyed;
};
