/*
 * Picks the graphics quality at the first frame, from the stored number or else from the device's
 * memory, and applies it as a resolution scale. The start and the slider both go through
 * `SetQuality`, which writes the level that `QualitySetting` shares and then signals the
 * listeners. `AutoCheckQuality` itself stores nothing.
 */
#include "ui/shell/QualityManager.h"

#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/store/Prefs.h"
#include "framework/EnumNames.h"
#include "ui/shell/LocalizedManager.h"
#include "ui/shell/UISlider.h"

namespace {

constexpr const char* QualityKey = "GraphicManager";

float ResolutionScale(Quality quality) {
    switch (quality) {
        case Quality::Ultra: return 1;
        case Quality::High: return 0.95f;
        case Quality::Normal: return 0.9f;
        default: return 0.85f;
    }
}

// Both amounts must reach a row's limits, and the first match from the top wins. An Android device
// with 3000 MB of system and 1024 MB of graphics memory misses 3072 and gets High; elsewhere the
// same numbers give Ultra.
Quality QualityFor(const DeviceInfo& device) {
    const auto has = [&](int systemMb, int graphicsMb) {
        return device.systemMemoryMb >= systemMb && device.graphicsMemoryMb >= graphicsMb;
    };
    const bool isAndroid = device.platform == Platform::Android;
    if (isAndroid ? has(3072, 1024) : has(2048, 512)) return Quality::Ultra;
    if (isAndroid ? has(2048, 768) : has(1024, 256)) return Quality::High;
    if (isAndroid ? has(1024, 512) : has(512, 128)) return Quality::Normal;
    return Quality::Low;
}

}  // namespace

void QualityManager::FirstFrame() {
    Log::Info("ResolutionScalingFixedDPIFactor Default: {}", Screen::Get().resolutionScale);
    // A negative number, also the default for a missing key, means that nothing was chosen yet.
    if (const int stored = Prefs::GetInt(QualityKey, -1); stored < 0) {
        AutoCheckQuality();
    } else {
        SetQuality(std::min(static_cast<::Quality>(stored), ::Quality::Ultra));
    }
    if (!graphicSlider) return Log::Warning("{}graphicSlider NULL", TAG());
    graphicSlider->slider->changed.Connect(this, &QualityManager::ValueChanged);
    graphicSlider->SetValue(static_cast<float>(Quality()));
    UpdateStatus();
}

void QualityManager::SetQuality(::Quality value) {
    // The level starts as Unknown, so the first real one passes; repeats neither rescale nor
    // signal.
    if (value == Quality()) return;
    quality->value = value;
    Screen::Get().resolutionScale = ResolutionScale(value);
    Log::Info("ResolutionScalingFixedDPIFactor: {}", Screen::Get().resolutionScale);
    OnQualityChanged(value);
}

void QualityManager::AutoCheckQuality() { SetQuality(QualityFor(Device::Info())); }

void QualityManager::ValueChanged(float value) {
    // The cast drops the fraction: 2.9 gives 2, High.
    SetQuality(static_cast<::Quality>(static_cast<int>(value)));
    UpdateStatus();
    Prefs::SetInt(QualityKey, QualityInt());
    Prefs::Save();
}

void QualityManager::UpdateStatus() {
    if (!qualityStatus) return;
    if (LocalizedManager::localizedData->empty()) {
        qualityStatus->SetText(NameOf(Quality()));
    } else {
        qualityStatus->SetKey("base_Quality_" + std::to_string(QualityInt()));
    }
}
