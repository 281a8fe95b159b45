/// A developer's aids: the frame-rate counter and its display, a camera's screenshot, and console shorthands.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Object.h"

class Label;

class FPSCounter : public Component {
public:
    /// How many of the last frames the average and the extremes cover.
    int frameRange = 60;

    int AverageFPS = 0;
    int HighestFPS = 0;
    int LowestFPS = 0;
    /// From the frames counted in the last half second.
    int CurentFPS = 0;

private:
    void AfterFrame() override;

    std::vector<int> buffer_;
    std::size_t next_ = 0;
    int frames_ = 0;
    float counted_ = 0;  // Real seconds.
};

/// Shows the counter on its object.
class FPSDisplay : public Component {
public:
    struct FPSColor {
        Color color;
        int minimumFPS = 0;
    };

    bool updateColor = true;
    /// The highest, average, lowest and current rate.
    std::array<Handle<Label>, 4> labels;
    /// From the best rate down.
    std::vector<FPSColor> coloring;

private:
    void Created() override;
    void AfterFrame() override;
    void Show(Label& label, int fps) const;
};

/// "SS-2024.05.31.17.05.09.png", from the local time.
std::string DatedScreenshotName();

/// Takes pictures with the camera on its object.
class CameraTakeScreenShot : public Component {
public:
    int UpScale = 4;
    bool AlphaBackground = true;

    Bitmap Screenshot() const;
    /// To the desktop, named after the local time.
    void SaveScreenshot() const;
};

/// Marks an object; it does nothing itself.
class RaiseEventHelper : public Component {};

namespace Common {

inline void Log(std::string_view text) { ::Log::Info("{}", text); }
inline void LogWarning(std::string_view text) { ::Log::Warning("{}", text); }
inline void Warning(std::string_view text) { LogWarning(text); }
inline void Assert(bool condition, std::string_view message = "an assertion failed") {
    if (!condition) Fail("{}", message);
}

}  // namespace Common
