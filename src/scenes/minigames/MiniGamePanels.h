/// The pieces of a mini-game host's screen. Add the counters last, so that the panels do not dim them.
#pragma once

#include <string_view>
#include <vector>

#include "scenes/theme/Theme.h"

class Animator;
class AudioSource;
class Canvas;

Canvas& AddMiniGameCanvas(Object& parent);

struct MiniGameCounters {
    Label& coin;
    Label& diamond;
};
/// Top right. Each label has a `UITextNumber` beside it.
MiniGameCounters AddCounters(Object& canvas, std::string coinName, std::string diamondName);

struct LevelBar {
    Object& root;
    Label& txtLevelCurrent;
    Label& txtLevelNext;
    Slider& slider;
};
/// Top left: the way from this level to the next.
LevelBar AddLevelBar(Object& canvas, std::string name);

struct WinPanel {
    Object& root;
    Label& txtCoinWin;
    Label& txtDiamondWin;
    Label& caption;
    /// Takes the trigger "click".
    Animator& button;
};
// The panels start switched off.
WinPanel AddWinPanel(Object& canvas, std::string name, std::string_view caption, const Theme::Handler& onPress);
Object& AddLossPanel(Object& canvas, std::string name, const Theme::Handler& onReplay);

/// Confetti and fireworks over the whole view, switched off.
std::vector<Handle<Object>> AddWinEffects(Object& parent);
/// A looping track of `Tracks`, not yet playing.
AudioSource& AddMusic(Object& parent, std::string name, const std::string& track);
