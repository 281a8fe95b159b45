/// The side of the flow controller that the farm, the panels and the mini-games may ask about, without knowing it.
#pragma once

#include "engine/base/Handle.h"
#include "framework/BuildMarketing.h"

class Camera;
class Canvas;
class Font;

class GameShell {
public:
    GameShell() { current_ = this; }
    GameShell(const GameShell&) = delete;
    GameShell& operator=(const GameShell&) = delete;
    ~GameShell() {
        if (current_ == this) current_ = nullptr;
    }

    bool isTest = false;
    ::BuildMarketing buildMarketing = ::BuildMarketing::AllGame;
    Handle<::Canvas> canvas;
    /// The farm's.
    Handle<Camera> cameraMain;
    Handle<Camera> cameraMinigame;
    Handle<Camera> cameraMinigameInFarm;
    const Font* fontEnglish = nullptr;
    const Font* fontVietnamese = nullptr;
    /// The placement bar is shown.
    bool isShowUiMove = false;
    /// The opening ad of this run has been asked for.
    bool isFirtOpen = false;
    float lastTimeShow = 0;

    /// None without a flow controller; the queries below then answer their defaults.
    static GameShell* Current() { return current_; }

    static bool IsTest() { return current_ && current_->isTest; }
    static bool IsShowUiMove() { return current_ && current_->isShowUiMove; }
    static ::BuildMarketing BuildMarketing() { return current_ ? current_->buildMarketing : ::BuildMarketing::AllGame; }
    static Handle<::Canvas> Canvas() { return current_ ? current_->canvas : nullptr; }
    static const Font* FontEnglish() { return current_ ? current_->fontEnglish : nullptr; }
    static const Font* FontVietnamese() { return current_ ? current_->fontVietnamese : nullptr; }

private:
    static inline GameShell* current_ = nullptr;
};
