/// The farm's top bar: the level, the experience and the shortcut between home and harbor. It owns the level-up rule.
#pragma once

#include "framework/GameComponent.h"
#include "framework/panels/UIAnimation.h"
#include "framework/states/GameState.h"

class Camera;

class UIMainScreen : public GameComponent {
public:
    static inline Handle<UIMainScreen> Instance;

    Handle<Label> txtLevel;
    Handle<Label> txtExpLevel;
    Handle<Image> fillExp;
    Handle<Object> btnHarbor;
    Handle<Object> iconHarbor;
    Handle<Object> iconHome;
    /// A camera at or below this height is at the harbor.
    float targetY = 0;
    Handle<Camera> mainCamera;
    /// Only in a test build.
    Handle<Object> btnLevelup;

    void Show(Action onStart = {}, Action onCompleted = {}) {
        anim_->Show(std::move(onStart), std::move(onCompleted), true);
    }
    void Hide() { anim_->Hide(); }
    UIAnimStatus Status() const { return anim_->Status(); }

    /// Shows the stored level, and unlocks the products that it has reached.
    void LoadUiLevel();
    void Btn_LevelUp_Click();
    void Btn_Harbor_Click();
    /// The bar makes no offer of coins.
    void BtnAdsCoinMain() {}

private:
    void Created() override;
    void Enabled() override;
    void FirstFrame() override;
    void AfterFrame() override;

    void OnStateChanged(GameState current, GameState last, const StateData& data);
    void OnUpdateExpHandle();
    void OnLevelUpHandle();
    void ShowLevel();

    Handle<UIAnimation> anim_;
};
