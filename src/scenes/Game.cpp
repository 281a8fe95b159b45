#include "scenes/Game.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace {

void BuildTitle(Object& scene) {
    const Sprite backdrop = Sprite::Named("title/backdrop");
    const Sprite logo = Sprite::Named("title/logo");
    const auto centred = [](const Sprite& sprite) { return -sprite.Frame().Centre() / ArtUnitsPerWorldUnit; };
    scene.AddChild("Camera").Add<Camera>().size = backdrop.Size().y / ArtUnitsPerWorldUnit / 2;
    scene.AddChild("Backdrop", centred(backdrop)).Add<SpriteRenderer>(backdrop);
    scene.AddChild("Logo", centred(logo)).Add<SpriteRenderer>(logo, 1);
}

}  // namespace

void StartGame(const GameOptions& /*options*/) {
    World::RegisterScene({"Title", BuildTitle});
    World::LoadScene("Title");
}
