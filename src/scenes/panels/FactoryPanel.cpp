/*
 * Builds the factory bar: the product being made on the left, the waiting slots in a row to its
 * right, and a close button in the corner. BuildUIFactory makes the panel and its bar, then fills
 * the component fields that MainProduct, SmallProduct and UIFactory work through. Icons created
 * with an empty sprite name are only places for a picture that is set later. The bar is the part
 * that is shown and hidden, while the panel object stays active.
 */
#include "scenes/panels/FactoryPanel.h"

#include "data/Tutorial.h"
#include "engine/physics/Collider.h"
#include "farm/production/FactoryQueue.h"
#include "scenes/theme/Theme.h"
#include "ui/panels/FactorySlots.h"
#include "ui/panels/UIFactory.h"
#include "ui/shell/DoubleTapGuard.h"

using namespace Theme;

namespace {

/// It keeps its size as slots are bought, so that nothing moves under the player's finger.
constexpr Vec2 BarSize{996, 156};
constexpr float BarPadding = 26;
constexpr Vec2 MainSize{336, 108};
constexpr Vec2 SlotSize{92, 100};
constexpr float SlotPitch = 98;

/// Smaller than the slot, so that an icon which is dropped on one slot does not touch its neighbours.
void AddDropZone(Object& slot, Vec2 size) { slot.Add<Collider>(Shape::Rectangle(size), true).takesPointer = false; }

void AddSpeedUps(MainProduct& main) {
    constexpr Vec2 ButtonSize{106, 62};
    // Both buttons sit in one group, so switching btnTime switches the pair. Two widths of 106 in
    // 218 leave 6 between them.
    main.btnTime = Group(main.Owner(), "btnTime", Docked(Anchor::BottomRight, {}, {218, ButtonSize.y}));
    main.txtDiamond = PriceButton(*main.btnTime, On<&MainProduct::Btn_Diamond_Click>(main), "txtDiamond",
                                  "ui/icons/diamond", Docked(Anchor::Left, {}, ButtonSize), Hue::Blue)
                          .price;
    Object& video = PictureButton(*main.btnTime, On<&MainProduct::Btn_SpeedUp_Click>(main), "ui/button_green",
                                  Docked(Anchor::Right, {}, ButtonSize))
                        .Owner();
    Icon(video, "Video", "ui/icons/video", At({-20, 4}, {42, 42}));
    main.imgIconSpeedUp = Icon(video, "imgIconSpeedUp", {}, At({23, 4}, {38, 38}));
}

MainProduct& AddMainProduct(Object& bar) {
    Object& root = Group(bar, "mainProduct", Docked(Anchor::Left, {BarPadding, 0}, MainSize));
    MainProduct& main = root.Add<MainProduct>();
    AddDropZone(root, {MainSize.x - 40, MainSize.y});

    Object& card = Picture(root, "Card", "ui/card_selected", Docked(Anchor::Left, {}, Vec2{MainSize.y})).Owner();
    main.imgIcon = Icon(card, "imgIcon", {}, Sized({86, 86}));
    main.txtX6FeedPet =
        Value(card, "txtX6FeedPet", Docked(Anchor::BottomRight, {-6, 4}, {44, 30}), Outlined.Sized(24)).Owner();
    main.txtX6FeedPet->Get<Label>().SetText("x6");
    main.txtEmpty = Text(card, "txtEmpty", "Empty", Filling(Margins::All(8)), Note.Sized(24));
    // A child of txtEmpty, so it comes and goes with that label. Its offset of 168 carries it out
    // of the card and over the space to the right.
    Text(main.txtEmpty->Owner(), "Hint", "Drag a recipe here to make it", At({168, 0}, {206, 96}), Regular.Wrapped());

    main.txtTime = Value(root, "txtTime", Docked(Anchor::TopRight, {}, {218, 44}), Subtitle);
    AddSpeedUps(main);
    return main;
}

SmallProduct& AddSmallProduct(Object& bar, int id) {
    // Slots count from 1, so the first starts at 26 + 336 + 22 = 384 and the second at 482. A
    // sixth ends at 966 of the bar's 996; a seventh would run past the edge.
    const float fromLeft = BarPadding + MainSize.x + 22 + SlotPitch * static_cast<float>(id - 1);
    Image& recess = Picture(bar, "Recess", "ui/card_dark", Docked(Anchor::Left, {fromLeft, 0}, SlotSize));
    recess.color.a = 0.3f;

    Object& root = Picture(recess.Owner(), "SmallProduct", "ui/card_dark", Filling()).Owner();
    SmallProduct& slot = root.Add<SmallProduct>();
    slot.id = id;
    // Half a slot wide: zones of 46 at a pitch of 98 leave 52 between neighbours.
    AddDropZone(root, {SlotSize.x / 2, SlotSize.y});
    slot.iconProduct = Icon(root, "iconProduct", {}, Sized({74, 74}));
    slot.emptyText = Text(root, "emptyText", "Empty", Filling(Margins::All(4)), Regular.Sized(20));

    const Handler unlock{"unlockBtn", &slot, [&slot] { slot.Unlock(); }};
    // Fills the slot and is added after the icon and the label, so it covers both while it is
    // active. The lock and the price are its children and go with it.
    slot.unlockBtn = DoubleTapGuard::Protect(PictureButton(root, unlock, "ui/button_blue", Filling())).Owner();
    Icon(*slot.unlockBtn, "Lock", "ui/icons/lock", At({0, 22}, {40, 40}));
    slot.txtDiamond =
        PriceTag(*slot.unlockBtn, "txtDiamond", "ui/icons/diamond", At({0, -17}, {80, 32}), Outlined).value;
    return slot;
}

/// The panel stays active, to hear the event that opens it; only its content comes and goes.
void ListenWhileHidden(Panel& panel, Object& content) {
    UIAnimation& animation = *panel.uIAnimation;
    // With both flags off the animation does not deactivate the panel itself. The two handlers
    // below switch the content instead: on as the animation starts, off once hiding has completed.
    animation.hideAtStart = animation.hideAtEnd = false;
    animation.OnStart().Connect(&content, [&content] { content.SetActive(true); });
    animation.OnHideCompleted().Connect(&content, [&content] { content.SetActive(false); });
    panel.Owner().Add<AlphaGroup>().alpha = 0;
    content.SetActive(false);
}

}  // namespace

UIFactory& BuildUIFactory(Object& layer) {
    UIFactory& panel = AddPanel<UIFactory>(layer);
    Object& bar = Picture(panel.Owner(), "Bar", "ui/panel", Docked(Anchor::Bottom, {0, 8}, BarSize)).Owner();
    ListenWhileHidden(panel, bar);
    panel.mainProduct = AddMainProduct(bar);
    // MaxSlots includes the main product, so there is one small slot fewer than that.
    for (int id = 1; id < FactoryQueue::MaxSlots; ++id) panel.listSmallProduct.emplace_back(AddSmallProduct(bar, id));

    Object& close =
        PictureButton(bar, On<&UIFactory::ButtonHideHandle>(panel), "ui/close", At(Anchor::TopRight, {-8, 2}, {60, 60}))
            .Owner();
    // Asks about the tutorial each time the animation starts, so the button is missing for an
    // opening during the tutorial and returns at a later one.
    panel.uIAnimation->OnStart().Connect(&close, [&close] { close.SetActive(!Tutorial::IsRunning()); });
    return panel;
}
