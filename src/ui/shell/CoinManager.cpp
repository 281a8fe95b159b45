/*
 * Changes the saved coins, diamonds and experience, and shows the change on screen. The `Add`
 * methods save the new total first and then, if there is an instance, hand the old and new totals
 * to `ShowChange`, which runs the counter and, for a gain, has `Launch` send pieces flying to it.
 * The totals live in the save, so an amount counts even without an instance. `RefreshCounters`
 * brings the counters in line without a flight, after loading and on entering `Ready` or `Play`.
 */
#include "ui/shell/CoinManager.h"

#include "data/DataManager.h"
#include "engine/ui/Image.h"
#include "framework/effects/GraphicExtend.h"
#include "framework/effects/ParticleLockAt.h"
#include "framework/helpers/Saturating.h"
#include "framework/pool/ObjectPool.h"
#include "framework/states/GameStateManager.h"
#include "services/audio/SoundManager.h"
#include "ui/shell/UITextNumber.h"

namespace {

constexpr int MostPieces = 10;
// In UI units, so that the pieces look the same at every zoom.
constexpr float PieceSize = 46;
constexpr float SlowestPiece = 260;
constexpr float FastestPiece = 560;
constexpr float ShortestFlightShare = 0.7f;

constexpr float PunchScale = 1.1f;
constexpr float PunchDelay = 0.1f;

// The way back to normal size is chained to the callback of the first scaling, so the two do not
// start together. A counter may have no icon.
void Punch(Image* icon) {
    if (!icon) return;
    GraphicExtend::DOScale(*icon, 0.25f, 1, PunchScale, PunchDelay,
                           [icon] { GraphicExtend::DOScale(*icon, 0.1f, PunchScale, 1, PunchDelay); });
}

}  // namespace

void CoinManager::AddCoin(int numb, Object* fromTrans, Object* toTrans, std::string_view ads) {
    // Read before the save changes, as the counter runs from this value.
    const int start = totalCoin();
    PlayerPrefSave::SetCoin(SaturatingAdd(start, numb));
    if (numb > 0) SoundManager::Play(Sounds::CoinsGained);
    // A spend that carries a tag is silent, while a gain sounds with or without one.
    if (numb < 0 && ads.empty()) SoundManager::Play(Sounds::CoinsSpent);
    if (const CoinManager* self = instance) {
        const Counter counter{self->numberCoin, self->iconScaleCoin, self->particleCoin, &self->Owner(),
                              toTrans ? toTrans : self->targetCoin.Get()};
        // The end value is read back from the save instead of being computed as `start + numb`, so
        // the counter stops on what was stored, also when the sum was capped.
        self->ShowChange(counter, start, totalCoin(), numb, fromTrans, ads);
    }
}

void CoinManager::AddDiamond(int numb, Object* fromTrans, Object* toTrans, std::string_view ads) {
    const int start = totalDiamond();
    PlayerPrefSave::SetDiamond(SaturatingAdd(start, numb));
    if (const CoinManager* self = instance) {
        const Counter counter{self->numberDiamond, self->iconScaleDiamond, self->particleDiamond, &self->Owner(),
                              toTrans ? toTrans : self->targetDiamond.Get()};
        self->ShowChange(counter, start, totalDiamond(), numb, fromTrans, ads);
    }
}

void CoinManager::AddExp(int numb, Object* fromTrans, Object* toTrans, std::string_view ads) {
    const int start = totalExp();
    PlayerPrefSave::SetExpLevel(SaturatingAdd(start, numb));
    // Posted after the save, so that listeners read the new total, and outside the check below, so
    // that they hear of it without an instance too.
    PostEvent(EventID::OnUpdateExp);
    if (const CoinManager* self = instance) {
        // Experience pieces are spawned under `defaultTarget`, where coins and diamonds use the
        // manager's own object.
        const Counter counter{self->numberExp, self->iconScaleExp, self->particleExp, self->defaultTarget,
                              toTrans ? toTrans : self->targetExp.Get()};
        self->ShowChange(counter, start, totalExp(), numb, fromTrans, ads);
    }
}

int CoinManager::totalCoin() { return PlayerPrefSave::Coin(); }

int CoinManager::totalDiamond() { return PlayerPrefSave::Diamond(); }

int CoinManager::totalExp() { return PlayerPrefSave::ExpLevel(); }

int CoinManager::CoinByAds() { return DataManager::GameConfig()->coinByAds(); }

std::string CoinManager::CoinByAdsFormat(int fontSize) {
    return fmt::format("<size={}>+</size>{}", fontSize, CoinByAds());
}

void CoinManager::RefreshCounters() {
    if (!instance) return;
    // Each counter is optional, so each is checked by itself.
    if (instance->numberCoin) instance->numberCoin->DOAnimation(0, totalCoin(), 0);
    if (instance->numberDiamond) instance->numberDiamond->DOAnimation(0, totalDiamond(), 0);
    if (instance->numberExp) instance->numberExp->DOAnimation(0, totalExp(), 0);
}

void CoinManager::Created() {
    instance = this;
    DataManager::OnLoaded.Connect(this, [](const GameData&) { RefreshCounters(); });
    GameStateManager::OnStateChanged.Connect(this, [](GameState current, GameState, const StateData&) {
        // The counters are on screen from `Ready` on.
        if (current == GameState::Ready || current == GameState::Play) RefreshCounters();
    });
}

void CoinManager::ShowChange(const Counter& counter, int start, int end, int numb, Object* from,
                             std::string_view tag) const {
    if (!counter.number) return;
    // A spend or a zero change moves the number alone, with no pieces and no punch.
    if (numb <= 0) return counter.number->DOAnimation(start, end, 0);
    // Taking the minimum before adding 1 keeps the largest `int` from overflowing. A gain of 3
    // sends 4 pieces, and 9 or more send 10.
    const float seconds = Launch(counter, std::min(numb, MostPieces - 1) + 1, from, tag);
    // The icon is captured by value because `counter` refers to a local of the caller, which may
    // be gone when the callback runs.
    counter.number->DOAnimation(start, end, seconds, 0, "{0}", [icon = counter.icon] { Punch(icon); });
}

// Sends the pieces off and returns the effect's lifetime, which times the counter.
float CoinManager::Launch(const Counter& counter, int count, Object* from, std::string_view tag) const {
    auto& effect = ObjectPool::Spawn<ParticleLockAt>(counter.particle, counter.particleParent);
    // With no place to fly from, or an effect that is not live, the effect goes straight back to
    // the pool. The caller still gets a time, so the counter runs as it would with pieces.
    if (!from || !effect.IsLive()) {
        ObjectPool::Recycle(effect);
        return effect.startLifetime;
    }

    if (!tag.empty()) effect.particle->sortingLayer = SortingLayer::Canvas;
    effect.Emit(count, from, counter.target);
    ParticleSettings& settings = effect.particle->settings;
    // The world length of the manager's y axis turns UI units into world units: at a scale of
    // 0.01, a size of 46 becomes 0.46.
    const float unit = Length(Owner().ToWorld().y);
    settings.size = {PieceSize * unit};
    settings.speed = {SlowestPiece * unit, FastestPiece * unit};
    // They leave for the counter one after another.
    settings.lifetime.min = effect.startLifetime * ShortestFlightShare;
    // One burst, where the effect would let them trickle out over a second.
    settings.burst = count;
    // The burst already sends all `count` pieces; a rate above 0 would add more on top.
    settings.rate = 0;
    return effect.startLifetime;
}
