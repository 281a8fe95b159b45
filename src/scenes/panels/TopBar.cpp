/*
 * Builds the bar at the top of the screen: level and experience on the left, coins and diamonds on
 * the right, the gear in the corner, plus the harbor shortcut at the bottom. The wallet comes
 * first, because the counters built after it store their texts, icons and flight targets in it.
 * Coins and diamonds live on the wallet's layer and the rest on the HUD layer, each with its own
 * fading animation, so the flow can hide one and keep the other.
 */
#include "scenes/panels/TopBar.h"

#include "engine/render/Camera.h"
#include "framework/effects/ParticleLockAt.h"
#include "framework/pool/AutoRecycle.h"
#include "framework/pool/ObjectPool.h"
#include "scenes/UiLayers.h"
#include "scenes/farm/FarmMap.h"
#include "scenes/theme/Theme.h"
#include "ui/flow/GameUIManager.h"
#include "ui/flow/UIMainScreen.h"
#include "ui/shell/CoinManager.h"
#include "ui/shell/UITextNumber.h"

using namespace Theme;

namespace {

/// Of the bar's centre line, from the top of the screen.
constexpr float Line = -45;
// Sorting order on the canvas layer, meant to put the flying pieces in front of the counters they
// head for.
constexpr int OverTopBar = 100;
constexpr int PooledEffects = 2;

/// Pieces that burst out, hang for a moment and dart to their counter. The wallet sets their size and speed.
Template FlyingPieces(ObjectPool& pool, const char* name, const char* sprite) {
    // Captures the bare pointer and may run long after this function returns, so `sprite` must
    // outlive the template. The callers pass string literals, which do.
    const auto build = [sprite](Object& root) {
        auto& system = root.Add<ParticleSystem>(ParticleSettings{.sprites = {Sprite::Named(sprite)},
                                                                 .playOnEnable = false,
                                                                 .duration = 0.1f,
                                                                 .lifetime = {1.2f},
                                                                 .drag = 5,
                                                                 .rotation = {-25, 25},
                                                                 .spin = {-90, 90},
                                                                 .sizeOverLife = {0.4f, 1.1f, 1, 1, 1, 0.9f, 0.7f},
                                                                 .alphaOverLife = {1}});
        system.sortingLayer = SortingLayer::Canvas;
        system.sortingOrder = OverTopBar;
        auto& flight = root.Add<ParticleLockAt>();
        flight.lockAtTime = 0.65f;
        flight.distanceToKill = 0.1f;
        root.Add<ParticleSystemAutoRecycle>();
    };
    Template effect{name, build};
    // The pool gets the same template that is returned to the wallet, with two copies asked for
    // per effect.
    pool.startupPools.push_back({PooledEffects, effect});
    return effect;
}

void AddLevel(UIMainScreen& screen, CoinManager& wallet) {
    Object& bar = screen.Owner();
    screen.fillExp = ProgressBar(bar, "fillExp", At(Anchor::TopLeft, {192, Line}, {244, 40}), Hue::Blue);
    // Placed on the bar and not on the fill. The star spans 8 to 100 and the bar 70 to 314, so the
    // star covers the first 30 of the bar; the larger left inset moves the text away from it.
    screen.txtExpLevel =
        Value(*screen.fillExp->Owner().Parent(), "txtExpLevel", Filling({26, 0, 10, 0}), Outlined.Sized(23));
    Image& star = Icon(bar, "iconScaleExp", "ui/icons/star", At(Anchor::TopLeft, {54, Line - 1}, {92, 92}));
    screen.txtLevel =
        Value(star.Owner(), "txtLevel", At({0, -3}, {52, 44}), Outlined.Sized(32).Edged(Palette::DeepBlue));

    wallet.iconScaleExp = star;
    wallet.targetExp = star.Owner();
    // The bar shows the experience in its own form; this counter only times the star's punch.
    Label& unseen = Value(bar, "numberExp", Sized({}));
    unseen.Owner().SetActive(false);
    wallet.numberExp = unseen.Owner().Add<UITextNumber>();
    wallet.numberExp->uiText = unseen;
}

void AddShortcuts(UIMainScreen& screen) {
    Object& bar = screen.Owner();
    Object& harbor = PictureButton(bar, On<&UIMainScreen::Btn_Harbor_Click>(screen), "ui/button_square",
                                   Docked(Anchor::BottomRight, {-18, 18}, {100, 100}))
                         .Owner();
    screen.btnHarbor = harbor;
    // Both icons fill the same button and are handed to the screen, which can show the one that
    // fits the view.
    screen.iconHarbor = Icon(harbor, "iconHarbor", "ui/icons/ship", Filling(Margins::All(16))).Owner();
    screen.iconHome = Icon(harbor, "iconHome", "ui/icons/home", Filling(Margins::All(16))).Owner();
    // Halfway between the two camera stops: with home at y 0 and the harbor at y 40 it would be
    // 20. FarmMap must already be available.
    screen.targetY = (FarmMap::Get().posHome.y + FarmMap::Get().posHarbor.y) / 2;
    screen.btnLevelup = RoundButton(bar, On<&UIMainScreen::Btn_LevelUp_Click>(screen), "ui/icons/arrow_up",
                                    At(Anchor::TopLeft, {356, Line}, {62, 62}))
                            .Owner();
}

// Each icon serves twice, as the image that is scaled and as the target of the flying pieces. From
// the right edge, diamonds take up 98 to 262 and coins 294 to 470, clear of the gear, which ends
// at 81.
UIAnimation& AddCoinBar(CoinManager& wallet) {
    Object& bar = Group(wallet.Owner(), "uiCoin");
    const Amount coins = PillCounter(bar, "numberCoin", "ui/icons/coin", At(Anchor::TopRight, {-382, Line}, {176, 44}));
    wallet.numberCoin = coins.value.Owner().Add<UITextNumber>();
    wallet.iconScaleCoin = coins.icon;
    wallet.targetCoin = coins.icon.Owner();

    const Amount diamonds =
        PillCounter(bar, "numberDiamond", "ui/icons/diamond", At(Anchor::TopRight, {-180, Line}, {164, 44}));
    wallet.numberDiamond = diamonds.value.Owner().Add<UITextNumber>();
    wallet.iconScaleDiamond = diamonds.icon;
    wallet.targetDiamond = diamonds.icon.Owner();
    return Fading(bar);
}

CoinManager& AddWallet(Object& layer) {
    auto& wallet = layer.Add<CoinManager>();
    // Expects the layer to lie two levels below an object that has the pool somewhere beneath it.
    // A change in that nesting breaks the lookup.
    ObjectPool& pool = *layer.Parent()->Parent()->FindBelow<ObjectPool>();
    wallet.particleCoin = FlyingPieces(pool, "particleCoin", "fx/coin");
    wallet.particleDiamond = FlyingPieces(pool, "particleDiamond", "fx/diamond");
    wallet.particleExp = FlyingPieces(pool, "particleExp", "fx/exp");
    wallet.defaultTarget = layer;
    return wallet;
}

}  // namespace

Button& AddTopBar(GameUIManager& flow, const UiLayers& layers) {
    CoinManager& wallet = AddWallet(layers.wallet);
    flow.uiCoin = AddCoinBar(wallet);

    // The bar has an animation of its own, inside the one that hides it for the mini-games.
    flow.uiMainScreen = Fading(Group(layers.hud, "uiMainScreen"));
    Object& bar = Group(flow.uiMainScreen->Owner(), "UIMainScreen");
    UIAnimation& animation = Fading(bar);
    animation.hideAtStart = false;
    // Keeps this inner animation from being played along with the outer one, so the two can be
    // shown and hidden separately.
    animation.dontPlayWithParent = true;

    auto& screen = bar.Add<UIMainScreen>();
    // Taken over at this moment, so the flow must have its camera before this function is called.
    screen.mainCamera = flow.cameraMain;
    flow.mainScreen = screen;
    AddLevel(screen, wallet);
    AddShortcuts(screen);
    // The handler has a name but no action; the button is returned so that the caller can connect
    // one.
    return RoundButton(bar, {"Btn_Setting_Click"}, "ui/icons/gear", At(Anchor::TopRight, {-48, Line}, {66, 66}));
}
