#include "minigames/CaptivePicture.h"

#include "engine/ui/Image.h"
#include "minigames/MiniGameHost.h"

void CaptivePicture::Enabled() {
    // A panel built before any level keeps the picture that it was built with.
    const std::string animal = MiniGameHost::instance ? MiniGameHost::instance->Captive() : std::string();
    if (!animal.empty()) picture->sprite = Sprite::Named(SpritePrefix + animal);
}
