/// A modal message box with one or two buttons.
#pragma once

#include "framework/panels/UIAnimation.h"

class Button;

class PopupMes : public Component {
public:
    static inline Handle<PopupMes> instance;

    Handle<UIAnimation> anim;
    Handle<Label> title;
    Handle<Label> message;
    Handle<Button> confirmButton;
    Handle<Button> cancelButton;
    Handle<Label> confirmButtonContent;
    Handle<Label> cancelButtonContent;

    /// A button's action runs once the box has hidden. Without a `cancelButton` text there is only one button. Ignored
    /// while the box is coming or going.
    static void Show(std::string_view title, std::string_view message, std::string_view confirmButton, Action onConfirm,
                     std::string_view cancelButton = {}, Action onCancel = {}, bool canHideOnHardwareButton = true);
    static void Hide();
    static UIAnimStatus Status() { return instance ? instance->anim->Status() : UIAnimStatus::IsHide; }
    static bool IsAnimation() { return instance && instance->anim->IsAnimation(); }

private:
    void Created() override { instance = this; }
    void AfterFrame() override;

    void Bind(Button& button, Action action);

    bool canHideOnHardwareButtonClick_ = true;
    Action actionOnHide_;
};
