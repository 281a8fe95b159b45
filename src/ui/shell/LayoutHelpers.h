/// Two small aids to the layout: one suits the canvases to the screen's shape, one refits a box to its text.
#pragma once

#include "engine/scene/Component.h"

class CanvasScaler;
class ContentSizeFitter;
class Label;

/// Whenever it is enabled, gives the scalers the match for a tablet, a squarish phone or a wide phone.
class CanvasScalerMatch : public Component {
public:
    std::vector<Handle<CanvasScaler>> arAanvasScaler;
    float ipad = 0.3f;
    float phoneHight = 0.5f;
    float phoneNomal = 0.65f;
    int fps = 60;

private:
    void Enabled() override;

    float MatchFor(float aspect) const;
};

/// Makes the fitter fit afresh after each change of the text.
class ContentSizeHelper : public Component {
public:
    Handle<ContentSizeFitter> contentSizeFitter;
    Handle<Label> contentText;

private:
    void FirstFrame() override;

    Routine Refit();
};
