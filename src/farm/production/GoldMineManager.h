/// The gold mine. It opens at its level, and each run that the player pays for yields a few different materials.
#pragma once

#include <vector>

#include "farm/world/Tap.h"
#include "framework/GameComponent.h"
#include "framework/events/Messages.h"

class CountDownTime;
class ItemProductComplite;
class ParticleSystem;
class Rig;

class GoldMineManager : public GameComponent {
public:
    static constexpr const char* KEY_COUNT_DOWN = "gold_mine";

    Handle<Object> objLock;
    Handle<Object> objActive;
    /// Has the clips "exploit" and "idle".
    Handle<Rig> anim;
    /// Played at each strike of the pick.
    Handle<ParticleSystem> fxExpoit;
    Handle<CountDownTime> countDownTime;
    /// What it can yield; at least as many as there are `itemComplites`.
    std::vector<std::string> nameProducts;
    /// One for each product of a yield; inactive at first.
    std::vector<Handle<ItemProductComplite>> itemComplites;
    /// Shown at the first opening; inactive at first.
    std::vector<Handle<Object>> partical;
    /// Its `childScale` is also where the camera looks and where the effects start.
    Squash squash{.vtScale = {0.95f, 0.95f}};

    /// A tick of its countdown.
    void EventCoundown();

    void PointerDown() override { tap_.Press(); }
    void PointerUp() override;

private:
    void Enabled() override;
    void FirstFrame() override;
    void OnExploitGoldMineHandle();
    void OnHarvestGoldMineHandle();
    void OnSpeedUpHandle(const MessagerCountDown& message);
    void OnClickObjectHandle(const MessageObject& message);
    void OnHidePopupLevelUpHandle();

    void ShowLook();
    void DelayLoad();
    void CelebrateOpening();
    void StartCountDown();
    /// Draws the yield, unless one is waiting.
    void ActiveProduct();
    void HarvestProduct();
    void ShowWorking(bool isWorking);
    Routine EventAnimFxExploit();
    Vec2 Centre() const { return squash.childScale->Position(); }

    /// The yield that waits. It is not stored: a restart draws it again.
    std::vector<ProductData*> productsHarvest_;
    Handle<Task> strikes_;
    TapRule tap_;
};
