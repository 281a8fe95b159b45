/// The window of a win or loss panel: it springs open whenever it is switched on.
#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

class ResultWindow : public Component {
private:
    void Enabled() override {
        Tweens::Kill(Owner());
        Owner().SetLocalScale(0.6f);
        Tweens::Scale(Owner(), {1, 1}, 0.35f).SetEase(Ease::OutBack);
    }
};
