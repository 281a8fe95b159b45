#include "ui/panels/ObjectPanel.h"

#include "data/Tutorial.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

void ObjectPanel::Update() {
    // Neither the second tap of a double tap closes it, nor a stray one while the tutorial waits for its use.
    if (!Input::PointerPressed() || uIAnimation->Status() != UIAnimStatus::IsShow || Tutorial::IsRunning()) return;
    // The panels of one layer may be open for the same object.
    const Object* pressed = Ui::UnderPointer();
    if (!pressed || !pressed->IsWithin(*Owner().Parent())) Hide();
}
