/*
 * Builds the tutorial's object tree under one group that fills the layer, and wires it to the rest
 * of the interface. A `UITutorial` on that group gets a spotlight, touch masks and pointing hands
 * as children of its own, the masks and hands switched off. The buttons it refers to belong to
 * other panels: two are read from panel fields, the others are looked up by name. `flow` must
 * therefore already hold the finished panels when `AddTutorialOverlay` runs.
 */
#include "scenes/panels/TutorialOverlay.h"

#include "engine/base/Log.h"
#include "scenes/theme/Theme.h"
#include "ui/flow/GameUIManager.h"
#include "ui/flow/UITutorial.h"
#include "ui/panels/UIMove.h"
#include "ui/panels/UiCountDown.h"
#include "ui/panels/UiLevelUp.h"
#include "ui/panels/UiOrder.h"
#include "ui/panels/UiShop.h"
#include "ui/panels/UiSuggestions.h"
#include "ui/shell/PointingHand.h"
#include "ui/shell/Spotlight.h"

using namespace Theme;

namespace {

constexpr float ShadeAlpha = 0.36f;
/// Turns a hand so that it reaches in from the side, and stays on the screen at its bottom edge.
constexpr float FromTheSide = 100;

/// The panel's button that calls `Method`.
template <auto Method, class T>
Object& ButtonOf(T& panel) {
    // Only the name of the handler is used here. A button built with `On<Method>` is named after
    // the method, so `&UiShop::Btn_Shop_Click` finds the object "Btn_Shop_Click" below the shop
    // panel.
    const std::string name = On<Method>(panel).name;
    Object* button = panel.Owner().FindChild(name);
    // Names the panel and the button, so that a button built under another name shows up while the
    // scene is built and not in the middle of the tutorial.
    if (!button) Fail("{} has no button {} for the tutorial to point at", panel.Owner().name, name);
    return *button;
}

void AddMasks(UITutorial& guide) {
    const auto mask = [&guide](const char* name) -> TouchMask& {
        Object& object = Group(guide.Owner(), name);
        object.SetActive(false);
        return object.Add<TouchMask>();
    };
    // This field takes the mask's object, where the four below take the mask itself.
    guide.lockScreen = mask("lockScreen").Owner();
    guide.LockCenter = mask("LockCenter");
    guide.LockDragSuggestion = mask("LockDragSuggestion");
    guide.lockSpeedUp = mask("lockSpeedUp");
    guide.lockControl = mask("lockControl");
}

void AddHands(UITutorial& guide) {
    const auto hand = [&guide](const char* name, float degrees = 0) -> PointingHand& {
        PointingHand& added = Hand(guide.Owner(), name);
        // Only the picture turns, not the root. It turns about its pivot, which `Hand` puts at the
        // fingertip, so the tip still points at the same place.
        added.image->Owner().SetLocalRotation(degrees);
        added.Owner().SetActive(false);
        return added;
    };
    guide.tutHandCenter = hand("tutHandCenter");
    guide.tutHandDragSuggestion = hand("tutHandDragSuggestion");
    guide.tutHandClickOk = hand("tutHandClickOk", FromTheSide);
    guide.tutHandShopDrag1 = hand("tutHandShopDrag1");
    guide.tutHandShopDrag2 = hand("tutHandShopDrag2");
    guide.tutHandBtnShop = hand("tutHandBtnShop", FromTheSide);
    guide.tutHandShopTabAnimal = hand("tutHandShopTabAnimal");
    guide.tutHandShopTabFactory = hand("tutHandShopTabFactory");
    guide.tutHandSpeedUp = hand("tutHandSpeedUp");
    guide.tutHandOrder = hand("tutHandOrder");
    guide.tutHandSendOrder = hand("tutHandSendOrder");
    guide.tutHandTakeReward = hand("tutHandTakeReward");
}

}  // namespace

void AddTutorialOverlay(Object& layer, GameUIManager& flow) {
    Object& root = Group(layer, "UITutorial");
    UITutorial& guide = root.Add<UITutorial>();
    guide.flow = flow;
    guide.spotlight = Group(root, "spotlight").Add<Spotlight>();
    guide.spotlight->color = Palette::Dim.WithAlpha(ShadeAlpha);
    AddMasks(guide);
    AddHands(guide);

    // These two panels keep their close button in a field, so no search by name is needed.
    guide.buttonHideUiSub = flow.uiSuggestions->btnClose;
    guide.buttonHideUiCoundown = flow.uiCountDown->btnClose;
    guide.buttonShop = ButtonOf<&UiShop::Btn_Shop_Click>(*flow.uiShop);
    guide.buttonOk = ButtonOf<&UIMove::OkayHandle>(*flow.uIMove);
    guide.buttonSpeedUp = ButtonOf<&UiCountDown::Btn_SpeedUp_Click>(*flow.uiCountDown);
    guide.buttonSendOrder = ButtonOf<&UiOrder::Btn_Send_Click>(*flow.uiOrder);
    guide.buttonTakeReward = ButtonOf<&UiLevelUp::Btn_Take_Click>(*flow.uiLevelUp);
}
