/*
 * Chooses a scaler match from the screen's aspect on each enabling, and restarts a content fitter
 * when its text's layout changes.
 */
#include "ui/shell/LayoutHelpers.h"

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

void CanvasScalerMatch::Enabled() {
    // Every camera fills the screen, so they all have its shape.
    Log::Info("=> CanvasScalerMatch = {}", Screen::Aspect());
    const float match = MatchFor(Screen::Aspect());
    for (const Handle<CanvasScaler>& scaler : arAanvasScaler) scaler->rule.match = match;
    // This holds for the whole screen, not just for the listed scalers.
    Screen::Get().targetFrameRate = fps;
}

float CanvasScalerMatch::MatchFor(float aspect) const {
    constexpr float WidestTablet = 1.4f;
    constexpr float NarrowestWidePhone = 1.7f;
    if (aspect <= WidestTablet) {
        Log::Info("man may tinh bang");
        return ipad;
    }
    Log::Info("man dien thoai");
    // An aspect of 1.4 is still a tablet, 1.5 takes `phoneHight`, and 1.7 takes `phoneNomal`.
    return aspect < NarrowestWidePhone ? phoneHight : phoneNomal;
}

void ContentSizeHelper::FirstFrame() {
    contentText->layoutChanged.Connect(this, [this] {
        if (IsLive() && contentSizeFitter) StartRoutine(Refit());
    });
}

// The fitter stays off from one frame's end to the next.
Routine ContentSizeHelper::Refit() {
    co_await EndOfFrame();
    contentSizeFitter->SetEnabled(false);
    co_await EndOfFrame();
    contentSizeFitter->SetEnabled(true);
}
