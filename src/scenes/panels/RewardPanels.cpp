/*
 * Builds the panels that hand out rewards: level-up, achievements, the gift and the video offers.
 * Each Build function adds its panel, lays out the window and fills the panel's fields; lists of
 * unlocks and achievements are left to templates, while the video offers are fixed here and built
 * at once. Effects and the level star hook into the start of the panel's animation, so they run
 * again whenever the panel opens. Those hooks need uIAnimation, which must therefore exist once
 * AddPanel returns.
 */
#include "scenes/panels/RewardPanels.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "scenes/theme/Effects.h"
#include "scenes/theme/Theme.h"
#include "ui/panels/UIAchievement.h"
#include "ui/panels/UiLevelUp.h"
#include "ui/panels/UiVideoReward.h"

using namespace Theme;

namespace {

constexpr int OverCanvas = 50;
// Seconds in a minute, so that 5 * Minutes is a wait of 300 seconds.
constexpr int Minutes = 60;

/// An icon that sways to draw the eye.
Image& AddPrize(Object& parent, std::string name, std::string_view sprite, const Spot& spot) {
    // The sprite may be left empty, as the gift panel does, which picks its picture later.
    Image& prize = Icon(parent, std::move(name), sprite, spot);
    prize.Owner().Add<Animator>("animators/prize");
    return prize;
}

/// Plays the effect over the UI whenever the panel shows, at the same size on screen at every zoom.
void PlayOnShow(Panel& panel, const Spot& spot, ParticleSettings effect) {
    // Switched off before the system is added, so that the effect waits for the panel instead of
    // playing as soon as it is enabled.
    effect.playOnEnable = false;
    auto& system = Group(panel.Owner(), "Effect", spot).Add<ParticleSystem>(effect);
    system.sortingLayer = SortingLayer::Canvas;
    system.sortingOrder = OverCanvas;
    // The handler keeps its own copy of the unscaled effect and works from that each time. Scaling
    // system.settings in place would multiply the zoom again at every opening.
    panel.uIAnimation->OnStart().Connect(&system, [&system, effect] {
        // The world length of one UI unit, turned into art units. If the canvas covers twice as
        // much of the world, zoom doubles, and so do the size, speed, radius and gravity of the
        // particles. This has to be done before Play.
        const float zoom = Length(system.Owner().ToWorld().y) * ArtUnitsPerWorldUnit;
        system.settings.size = {effect.size.min * zoom, effect.size.max * zoom};
        system.settings.speed = {effect.speed.min * zoom, effect.speed.max * zoom};
        system.settings.spawnRadius = effect.spawnRadius * zoom;
        system.settings.gravity = effect.gravity * zoom;
        system.Play();
    });
}

// ---- Level-up

void BuildItemLevelUp(Object& root) {
    auto& item = root.Add<ItemLevelUp>();
    UiRect::Of(root).SetSize({100, 100});
    root.Add<Image>(Sprite::Named("ui/card_selected"));
    // The popup scales every kind of icon down to 48.
    Object& magnifier = Group(root, "Magnifier");
    // Makes up for that scale: 48 * 1.7 gives about 82 on a card of 100. It needs a parent of its
    // own, because the popup sets the scale of tfScale and would overwrite it there.
    magnifier.SetLocalScale(1.7f);
    item.tfScale = Group(magnifier, "tfScale");
    item.icon = Icon(*item.tfScale, "icon", {}, Sized({}));
}

void AddUnlocks(UiLevelUp& panel, Object& window) {
    constexpr Vec2 ListSize{756, 104};
    panel.txtDes3 = Value(window, "txtDes3", At({0, 148}, {600, 40}), Regular.Sized(28));
    ScrollView& list = ScrollList(window, "scrollView", At({0, 70}, ListSize), Axis::Horizontal, 8);
    panel.scrollView = list.Owner();
    panel.content = list.Content().Owner();
    // A short list stands in the middle.
    panel.content->Get<HorizontalLayout>().alignment = Anchor::Centre;
    // Keeps the content at least as wide as the view, without which there would be no room to
    // centre in. Three cards take 3 * 100 + 2 * 8 = 316 of 756, so 220 stay free on each side;
    // from eight cards on, at 856, the list scrolls.
    panel.content->Get<ContentSizeFitter>().minSize = ListSize;
    panel.itemLevel = {"ItemLevelUp", BuildItemLevelUp};
}

// The badge hangs on the panel and not on the window, so the window's own pop-in does not scale it
// as well.
void AddLevelStar(UiLevelUp& panel, Vec2 position) {
    Object& badge = Group(panel.Owner(), "Badge", At(position, {190, 190}));
    AddPrize(badge, "Left", "ui/icons/star_gold", At({-128, -34}, {84, 84}));
    AddPrize(badge, "Right", "ui/icons/star_gold", At({128, -34}, {84, 84}));
    Object& star = AddPrize(badge, "Star", "ui/icons/star", Filling()).Owner();
    panel.txtNumber = Value(star, "txtNumber", At({0, -8}, {110, 90}), Outlined.Sized(70).Edged(Palette::DeepBlue));
    panel.uIAnimation->OnStart().Connect(&badge, [&badge] {
        // Ends a tween left from an earlier opening, which would otherwise fight the new one over
        // the scale. The badge then restarts from 0.1.
        Tweens::Kill(badge);
        badge.SetLocalScale(0.1f);
        Tweens::Scale(badge, {1, 1}, 0.6f).SetEase(Ease::OutBack);
    });
}

// ---- Achievements

void BuildItemAchievement(Object& root) {
    auto& item = root.Add<ItemAchievement>();
    // A row of 868 fits the list, which is 944 - 36 - 36 = 872 wide.
    UiRect::Of(root).SetSize({868, 104});
    root.Add<Image>(Sprite::Named("ui/card"));
    Object& medal = Icon(root, "Medal", "ui/button_round", Docked(Anchor::Left, {12, 1}, {88, 88})).Owner();
    item.icon = Icon(medal, "icon", {}, Filling(Margins::All(12)));
    item.txtName =
        Value(root, "txtName", Docked(Anchor::Left, {114, 20}, {390, 38}), Regular.Sized(28).Aligned(Anchor::Left));
    item.txtDes = Value(root, "txtDes", Docked(Anchor::Left, {114, -18}, {390, 32}), Note.Aligned(Anchor::Left));
    item.txtExp =
        PriceTag(root, "txtExp", "ui/icons/star", Docked(Anchor::Right, {-236, 22}, {110, 38}), Regular).value;
    item.txtDiamond =
        PriceTag(root, "txtDiamond", "ui/icons/diamond", Docked(Anchor::Right, {-236, -20}, {110, 38}), Regular).value;
    // The label's parent is the tag, which lays out icon and number. Aligned left, the two icons
    // stay in one column however long the numbers are.
    for (const Label* amount : {item.txtExp, item.txtDiamond}) {
        amount->Owner().Parent()->Get<HorizontalLayout>().alignment = Anchor::Left;
    }

    // The bar and the claim button share the same place at the right edge, so the row has to show
    // one or the other.
    item.fillProgress = ProgressBar(root, "fillProgress", Docked(Anchor::Right, {-20, 0}, {204, 42}), Hue::Gold);
    // The fill alone is not enough to hide the bar: its parent, the track, holds both the fill and
    // the count.
    item.objProgress = item.fillProgress->Owner().Parent();
    item.objProgress->name = "objProgress";
    item.txtCount = Value(*item.objProgress, "txtCount", Filling(), Outlined.Sized(24));
    item.btnClaim = TextButton(root, On<&ItemAchievement::Btn_Claim_Click>(item), "Claim",
                               Docked(Anchor::Right, {-20, 0}, {204, 70}))
                        .Owner();
}

// ---- Videos

std::vector<ItemVideo> Offers() {
    // The ids run from 0 in list order. Offers 0 and 2 set a wait of 300 and 600 seconds, offers 1
    // and 3 a count of five videos. The field coin holds the amount in either currency, so 3 in a
    // diamond offer means three diamonds.
    return {
        {.id = 0, .icon = Sprite::Named("ui/icons/coin_pile"), .coin = 150, .time = 5 * Minutes},
        {.id = 1, .icon = Sprite::Named("ui/icons/coin_sack"), .coin = 700, .countAds = 5},
        {.id = 2,
         .typeAds = TypeAds::Diamond,
         .icon = Sprite::Named("ui/icons/diamond"),
         .coin = 3,
         .time = 10 * Minutes},
        {.id = 3,
         .typeAds = TypeAds::Diamond,
         .icon = Sprite::Named("ui/icons/diamond_pile"),
         .coin = 10,
         .countAds = 5},
    };
}

// The offer decides only the look: the colour of the rays and the currency icon. Its picture,
// amount and count are not written here.
ItemVideoReward& AddOfferRow(Object& row, const ItemVideo& offer) {
    Object& root = Group(row, "ItemVideoReward", Sized({212, 368}));
    auto& item = root.Add<ItemVideoReward>();
    Object& card = Card(root, "anim", Filling()).Owner();
    item.anim = card.Add<Animator>("animators/offer_card");

    const bool isDiamond = offer.typeAds == TypeAds::Diamond;
    Rays(card, At({0, 66}, {204, 204}), isDiamond ? Palette::Sky : Palette::Gold);
    item.icon = Icon(card, "icon", {}, At({0, 66}, {148, 148}));
    item.txtCoin = PriceTag(card, "txtCoin", isDiamond ? "ui/icons/diamond" : "ui/icons/coin", At({0, -56}, {190, 46}),
                            Regular.Sized(34))
                       .value;
    item.txtCountAds = Value(card, "txtCountAds", Docked(Anchor::TopRight, {-12, -8}, {70, 34}),
                             Outlined.Sized(26).Aligned(Anchor::Right));

    // The button and the countdown share this spot. The countdown is made later and so covers the
    // button while it is active.
    const Spot foot = Docked(Anchor::Bottom, {0, 16}, {184, 68});
    item.btnAds =
        TextButton(card, On<&ItemVideoReward::On_Click>(item), "Watch", foot, Hue::Green, "ui/icons/video").Owner();
    item.bgTime = Picture(card, "bgTime", "ui/card_dark", foot).Owner();
    item.txtTime = PriceTag(*item.bgTime, "txtTime", "ui/icons/clock", Filling(Margins::All(12))).value;
    return item;
}

}  // namespace

// The window is put together by hand and has no close button, so the two Take buttons are the only
// ones made here. Backdrop, rays, window and badge are created from back to front.
UiLevelUp& BuildUiLevelUp(Object& layer) {
    constexpr Vec2 StarPosition{0, 228};
    auto& panel = AddPanel<UiLevelUp>(layer);
    Backdrop(panel.Owner());
    Rays(panel.Owner(), At(StarPosition, {1100, 1100}));
    Object& window = Picture(panel.Owner(), "Window", "ui/panel", At({0, -108}, {840, 450})).Owner();
    PopIn(window, *panel.uIAnimation);
    AddLevelStar(panel, StarPosition);
    // The ribbon starts without text because the panel writes the level into it.
    panel.txtLevel = Ribbon(window, {}, 580);
    panel.txtLevel->Owner().name = "txtLevel";
    AddUnlocks(panel, window);

    Object& reward = Card(window, "Reward", At({0, -42}, {572, 80})).Owner();
    Text(reward, "Caption", "Reward", At({-178, 0}, {180, 44}), Regular.Sized(28).Tinted(Palette::Soil));
    panel.txtCoin = PriceTag(reward, "txtCoin", "ui/icons/coin", At({10, 0}, {180, 56}), Regular.Sized(38)).value;
    panel.txtDiamond =
        PriceTag(reward, "txtDiamond", "ui/icons/diamond", At({190, 0}, {160, 56}), Regular.Sized(38)).value;
    TextButton(window, On<&UiLevelUp::Btn_Take_Click>(panel), "Take", At({-150, -144}, {272, 80}));
    TextButton(window, On<&UiLevelUp::Btn_TakeX2_Click>(panel), "Take x2", At({150, -144}, {272, 80}), Hue::Gold,
               "ui/icons/video");

    // Two bursts of confetti, 440 to either side of the middle, join the sparkles at the star.
    // Each gets its own particle system and its own hook.
    for (const float x : {-440.f, 440.f}) PlayOnShow(panel, At({x, 60}, {}), Effects::Confetti());
    PlayOnShow(panel, At(StarPosition, {}), Effects::Sparkles());
    return panel;
}

UIAchievement& BuildUIAchievement(Object& layer) {
    auto& panel = AddPanel<UIAchievement>(layer);
    Object& window = Popup(panel, "Achievements", {944, 566}, On<&UIAchievement::Hide>(panel)).window;
    panel.content = ScrollList(window, "List", Filling({36, 60, 36, 30}), Axis::Vertical, 8).Content().Owner();
    panel.txtCount =
        PillCounter(window, "txtCount", "ui/icons/trophy", At(Anchor::TopLeft, {112, -10}, {112, 48})).value;
    panel.itemAchievement = {"ItemAchievement", BuildItemAchievement};
    return panel;
}

// The icon starts empty and both coin pictures are stored, so the panel can match the picture to
// the size of the gift.
UiGiftMain& BuildUiGiftMain(Object& layer) {
    auto& panel = AddPanel<UiGiftMain>(layer);
    Object& window = Popup(panel, "Gift", {540, 500}, On<&UiGiftMain::Hide>(panel)).window;
    Rays(window, At({0, 66}, {330, 330}), Palette::Gold);
    panel.icon = AddPrize(window, "icon", {}, At({0, 84}, {170, 170}));
    panel.spCoinSmall = Sprite::Named("ui/icons/coin_pile");
    panel.spCoinBig = Sprite::Named("ui/icons/coin_sack");
    panel.txtCoin = Value(window, "txtCoin", At({0, -36}, {420, 66}), Outlined.Sized(54).Tinted(Palette::Gold));
    Text(window, "Hint", "Watch a video to open the gift!", At({0, -94}, {460, 36}));
    TextButton(window, On<&UiGiftMain::Btn_AdsCoin_Click>(panel), "Watch", At(Anchor::Bottom, {0, 80}, {250, 78}),
               Hue::Green, "ui/icons/video");
    PlayOnShow(panel, At({0, 50}, {}), Effects::Sparkles());
    return panel;
}

UiVideoReward& BuildUiVideoReward(Object& layer) {
    auto& panel = AddPanel<UiVideoReward>(layer);
    // Large enough to cover the popup that may stay open below it.
    const PopupParts popup = Popup(panel, "Free rewards", {968, 520}, On<&UiVideoReward::Hide>(panel));
    Object& window = popup.window;
    popup.ribbon.SetWidth(540);
    Text(window, "txtName", "Watch videos for coins and diamonds!", At(Anchor::Top, {0, -76}, {800, 36}));
    // Four cards take 4 * 212 + 3 * 14 = 890 of the 968 - 72 = 896 available, so a fifth offer
    // would not fit.
    Object& row = Row(window, "Offers", Filling({36, 106, 36, 40}), 14);
    // The offers must be stored before the loop, which reads them from the panel. itemVideos holds
    // the data and itemVideo the cards, and the same index belongs to the same offer in both.
    panel.itemVideos = Offers();
    for (const ItemVideo& offer : panel.itemVideos) panel.itemVideo.emplace_back(AddOfferRow(row, offer));
    return panel;
}
