#include "framework/loading/SceneHelper.h"

#include "engine/scene/World.h"

namespace {

constexpr int ContentScene = 1;

}  // namespace

void SceneHelper::Created() {
    instance = this;
    World::Get().sceneLoaded.Connect(this, &SceneHelper::OnSceneLoaded);
    World::Get().sceneUnloaded.Connect(this, &SceneHelper::OnSceneUnloaded);
}

void SceneHelper::OnSceneLoaded(const std::string& name) {
    Log::Info("loaded: {}", name);
    isLoaded = false;
    StartRoutine(WaitForLOad());
}

void SceneHelper::OnSceneUnloaded(const std::string& name) {
    Log::Info("unloaded: {}", name);
    isLoaded = false;
}

Routine SceneHelper::WaitForLOad() {
    co_await NextFrame();
    isLoaded = true;
}

Routine SceneHelper::LoadScene(std::string sceneName) {
    // Checked again after the wait: of two swaps that overlap, the later must replace the earlier one's scene.
    do {
        if (World::SceneCount() > ContentScene) {
            const Handle<Object> leaving = World::Scene(ContentScene);
            World::UnloadScene(ContentScene);
            while (leaving) co_await NextFrame();
        }
        co_await NextFrame();
    } while (World::SceneCount() > ContentScene);

    World::LoadScene(sceneName);
    if (World::SceneCount() > ContentScene) World::SetActiveScene(ContentScene);
}
