#include "scenes/Game.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/World.h"
#include "scenes/BaseScene.h"
#include "scenes/farm/FarmScene.h"
#include "scenes/minigames/IdleScene.h"

void StartGame(const GameOptions& options) {
    World::RegisterScene({"Base", [options](Object& scene) { BuildBaseScene(scene, options); }});
    World::RegisterScene({"Level_1", BuildIdleScene});
    World::RegisterScene({"Level_2", BuildFarmScene});
    Object& base = World::LoadScene("Base");
    // Building every panel takes longer than the rest of the start, so the splash is shown first.
    Engine::ShowPicture();
    AddRestOfUi(base);
}
