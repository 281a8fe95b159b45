/// Swaps the content scene that is loaded beside the base scene: the mini-game or the farm.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/PerRun.h"

class SceneHelper : public Component {
public:
    static inline Handle<SceneHelper> instance;
    /// True from one frame after a scene has loaded until the next load or unload.
    static inline PerRun<bool> isLoaded;

    std::string idleScene = "Level_1";
    std::string playScene = "Level_2";

    static const std::string& IdleScene() { return instance->idleScene; }
    static const std::string& PlayScene() { return instance->playScene; }

    // The caller runs one of these to its end, and then waits for `isLoaded`.
    static Routine DoLoadIdleScene() { return DoLoadScene(IdleScene()); }
    static Routine DoLoadPlayScene() { return DoLoadScene(PlayScene()); }
    static Routine DoLoadScene(std::string sceneName) { return instance->LoadScene(std::move(sceneName)); }

    /// Unloads the content scene, loads the named one and makes it the active scene.
    Routine LoadScene(std::string sceneName);

private:
    void Created() override;
    void OnSceneLoaded(const std::string& name);
    void OnSceneUnloaded(const std::string& name);
    Routine WaitForLOad();
};
