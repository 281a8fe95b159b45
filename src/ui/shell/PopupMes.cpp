/*
 * Fills the one shared box and shows it. A click only notes its action and hides the box; the
 * action runs from the callback given to the hide animation.
 */
#include "ui/shell/PopupMes.h"

#include "engine/input/Input.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

void PopupMes::Show(std::string_view title, std::string_view message, std::string_view confirmButton, Action onConfirm,
                    std::string_view cancelButton, Action onCancel, bool canHideOnHardwareButton) {
    if (!instance) return Log::Error("PopupMes NULL");
    // A call during an animation is dropped, together with its actions.
    if (IsAnimation()) return;

    PopupMes& box = *instance;
    box.canHideOnHardwareButtonClick_ = canHideOnHardwareButton;
    box.title->SetText(title);
    box.message->SetText(message);
    box.confirmButtonContent->SetText(confirmButton);
    box.Bind(*box.confirmButton, std::move(onConfirm));
    box.cancelButtonContent->SetText(cancelButton);
    box.Bind(*box.cancelButton, std::move(onCancel));
    box.cancelButton->Owner().SetActive(!cancelButton.empty());
    box.anim->Show();
}

void PopupMes::Hide() {
    if (!instance) return;
    instance->anim->Hide([] {
        // The action is taken out before it runs, so a later hide by the back key does not repeat
        // it.
        if (const Action action = std::exchange(instance->actionOnHide_, {})) action();
    });
}

void PopupMes::AfterFrame() {
    if (canHideOnHardwareButtonClick_ && Status() == UIAnimStatus::IsShow && Input::KeyPressed(Input::BackKey)) Hide();
}

void PopupMes::Bind(Button& button, Action action) {
    // The box is reused, so the actions of the previous Show must go first.
    button.clicked.Clear();
    button.clicked.Connect(this, [this, action = std::move(action)] {
        actionOnHide_ = action;
        Hide();
    });
}
