/// The wallet. Every change of coins, diamonds or experience is stored first, and then shown: pieces fly from its
/// source to the counter, which counts up while its icon punches.
#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "framework/GameComponent.h"

class Image;
class UITextNumber;

class CoinManager : public GameComponent {
public:
    /// A tag for pieces that start from a panel.
    static constexpr std::string_view OverUi = "ads";

    static inline Handle<CoinManager> instance;

    Handle<Image> iconScaleCoin;
    Handle<Image> iconScaleDiamond;
    Handle<Image> iconScaleExp;
    Handle<UITextNumber> numberCoin;
    Handle<UITextNumber> numberDiamond;
    Handle<UITextNumber> numberExp;
    /// Each holds a `ParticleLockAt`.
    Template particleCoin;
    Template particleDiamond;
    Template particleExp;
    /// The parent of the experience's effect.
    Handle<Object> defaultTarget;
    Handle<Object> targetCoin;
    Handle<Object> targetDiamond;
    Handle<Object> targetExp;

    // A negative `numb` spends. Pieces fly only with `fromTrans`, to `toTrans` or else to the counter. Any `ads` tag
    // lifts them over the UI, and silences the spending of coins.
    static void AddCoin(int numb, Object* fromTrans = nullptr, Object* toTrans = nullptr, std::string_view ads = {});
    static void AddDiamond(int numb, Object* fromTrans = nullptr, Object* toTrans = nullptr, std::string_view ads = {});
    /// Posts `OnUpdateExp`.
    static void AddExp(int numb, Object* fromTrans = nullptr, Object* toTrans = nullptr, std::string_view ads = {});

    static int totalCoin();
    static int totalDiamond();
    static int totalExp();
    static int CoinByAds();
    static std::string CoinByAdsFormat(int fontSize);
    /// Sets the counters to the stored balances, after a change that did not go through the wallet.
    static void RefreshCounters();

    // For a button that offers coins for a video. The wallet itself makes no such offer.
    static void GetByAds() {}
    void Ins_GetByAds() {}

private:
    struct Counter {
        UITextNumber* number;
        Handle<Image> icon;
        const Template& particle;
        Object* particleParent;
        Object* target;
    };

    void Created() override;

    void ShowChange(const Counter& counter, int start, int end, int numb, Object* from, std::string_view tag) const;
    /// Answers the seconds that a piece flies.
    float Launch(const Counter& counter, int count, Object* from, std::string_view tag) const;
};
