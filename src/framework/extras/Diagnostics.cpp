/*
 * Measures the frame rate and shows it, and takes camera pictures. `FPSCounter` updates its public
 * rates after each frame, and `FPSDisplay` reads them from the same object, so it needs a counter
 * beside it.
 */
#include "framework/extras/Diagnostics.h"

#include <numeric>

#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/store/Files.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "framework/helpers/Util.h"

namespace {

constexpr int CountsPerSecond = 2;
constexpr float ShortestFrame = 1e-4f;
constexpr int HighestShown = 99;

}  // namespace

void FPSCounter::AfterFrame() {
    const int range = std::max(frameRange, 1);
    // A changed range refills the buffer with zeros, which count until overwritten: the lowest
    // rate stays 0 until `range` frames are in.
    if (std::ssize(buffer_) != range) buffer_.assign(static_cast<std::size_t>(range), 0);
    // The floor on the frame time prevents a division by zero and caps a rate at about 10000.
    buffer_[next_++ % buffer_.size()] = static_cast<int>(1 / std::max(Time::RealDelta(), ShortestFrame));
    AverageFPS = std::accumulate(buffer_.begin(), buffer_.end(), 0) / range;
    HighestFPS = std::ranges::max(buffer_);
    LowestFPS = std::ranges::min(buffer_);

    ++frames_;
    counted_ += Time::RealDelta();
    if (counted_ * CountsPerSecond < 1) return;
    // Frames in half a second, doubled: 31 give 62.
    CurentFPS = std::exchange(frames_, 0) * CountsPerSecond;
    counted_ = 0;
}

void FPSDisplay::Created() {
    for (std::size_t index = 0; index < std::min(labels.size(), coloring.size()); ++index) {
        if (labels[index]) labels[index]->color = coloring[index].color;
    }
}

void FPSDisplay::AfterFrame() {
    const FPSCounter& counter = Owner().Get<FPSCounter>();
    const std::array rates{counter.HighestFPS, counter.AverageFPS, counter.LowestFPS, counter.CurentFPS};
    for (std::size_t index = 0; index < labels.size(); ++index) {
        if (labels[index]) Show(*labels[index], rates[index]);
    }
}

void FPSDisplay::Show(Label& label, int fps) const {
    label.SetText(Util::Convert(std::clamp(fps, 0, HighestShown)));
    // The first band that the rate reaches: with minimums 60, 30 and 0, a rate of 45 takes the
    // second. The rate is not clamped here, so 144 reads as 99 but is coloured as 144.
    const auto band = std::ranges::find_if(coloring, [fps](const FPSColor& any) { return any.minimumFPS <= fps; });
    if (updateColor && band != coloring.end()) label.color = band->color;
}

std::string DatedScreenshotName() {
    const DateTime now = Device::Now();
    // Padded fields from year down to second make the names sort by time.
    return fmt::format("SS-{:04}.{:02}.{:02}.{:02}.{:02}.{:02}.png", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

Bitmap CameraTakeScreenShot::Screenshot() const {
    // A screen of 1920 by 1080 with `UpScale` 4 gives 7680 by 4320.
    return Graphics::RenderCamera(Owner().Get<Camera>(), Screen::Size() * UpScale, AlphaBackground);
}

void CameraTakeScreenShot::SaveScreenshot() const {
    Files::Write(Files::Join(Device::DesktopFolder(), DatedScreenshotName()), Screenshot().EncodePng());
}
