/// The loaded scenes, and the calls that their components get in each frame. A scene is a root object built by a
/// template; several can be loaded side by side.
#pragma once

#include <map>

#include "engine/base/Service.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

class World : public Service<World> {
public:
    World();
    ~World();

    // ---- Scenes

    /// Makes a scene loadable under the template's name.
    static void RegisterScene(Template scene);
    /// Builds the scene beside those already loaded, and answers its root. The first one becomes the active scene.
    static Object& LoadScene(const std::string& name);
    /// The scene goes at the end of the frame; `SceneCount` tells when.
    static void UnloadScene(int index) { Scene(index).Destroy(); }
    static int SceneCount() { return static_cast<int>(Get().scenes_.size()); }
    static Object& Scene(int index) { return *Get().scenes_.at(static_cast<std::size_t>(index)); }
    /// Where objects without a parent go.
    static Object& ActiveScene() { return *Get().agenda_.activeScene; }
    static void SetActiveScene(int index) { Get().agenda_.activeScene = Scene(index); }
    /// The parent of objects that outlast every scene.
    static Object& Persistent() { return *Get().persistent_; }

    Signal<const std::string&> sceneLoaded;
    Signal<const std::string&> sceneUnloaded;

    // ---- Searches, over active objects in scene order. They walk everything: not for every frame.

    static std::vector<Object*> ActiveObjects();
    static std::vector<Object*> FindAllTagged(std::string_view tag);
    static Object* FindTagged(std::string_view tag);

    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (const Object* object : ActiveObjects()) {
            if (T* found = object->Find<T>()) all.push_back(found);
        }
        return all;
    }

    template <class T>
    static T* Find() {
        const std::vector<T*> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    // ---- The frame, for the engine

    void RunFirstFrames();
    void RunPhysicsSteps();
    void RunUpdates();
    void RunAfterFrames();
    void DestroyDoomed();
    void NotifyPaused(bool isPaused);
    void NotifyQuit();
    /// Destroys every scene, the last loaded first.
    void Clear();

private:
    void RunPhase(Agenda::Phase phase, void (Component::*call)());
    void Free(Object& object);

    Agenda agenda_;
    std::map<std::string, Template> sceneTemplates_;
    std::unique_ptr<Object> root_;
    Object* persistent_;
    std::vector<Object*> scenes_;
};
