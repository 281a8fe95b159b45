/// Chooses the quality from the device's memory until the player chooses one, and applies it. Keep it on an object that
/// is always active: its widgets sit in a panel that starts hidden.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ui/shell/Quality.h"

class UILocalizedText;
class UISlider;

class QualityManager : public Component, public QualitySetting {
public:
    static inline Handle<QualityManager> instance;
    static inline Signal<::Quality> OnQualityChanged;

    Handle<UILocalizedText> qualityStatus;
    Handle<UISlider> graphicSlider;

    static std::string TAG() { return instance ? "[QualityManager] " : ""; }
    static void SetQuality(::Quality value);
    static void AutoCheckQuality();

    void ValueChanged(float value);
    void UpdateStatus();

private:
    void Created() override { instance = this; }
    void FirstFrame() override;
};
