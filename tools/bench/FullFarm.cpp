#include "bench/FullFarm.h"

#include "data/DataManager.h"
#include "data/Tutorial.h"
#include "farm/production/CageController.h"
#include "farm/production/CountDownTime.h"
#include "farm/production/FactoryController.h"
#include "farm/production/FactoryQueue.h"
#include "farm/production/LandController.h"
#include "playtest/Driver.h"
#include "playtest/Furnishing.h"
#include "scenes/farm/FarmMap.h"

namespace {

constexpr int Level = 30;
constexpr int CopiesOfEach = 2;
/// No crop is nearer to its harvest than this.
constexpr int LeastSecondsLeft = 100;

void WritePlayer() {
    PlayerPrefSave::SetIsTutorial(false);
    PlayerPrefSave::SetStepTutorial(static_cast<int>(TutorialStep::Done));
    PlayerPrefSave::SetIsFirtOpen(false);
    PlayerPrefSave::SetLevel(Level);
    PlayerPrefSave::SetFirstGame(1);
    for (int area = 0; area < std::ssize(FarmMap::Get().areas); ++area) PlayerPrefSave::UnLockMap(area, 1);
}

void Sow(int id) {
    const auto crops = DataManager::ProductAsset()->Where([](const ProductData& product) {
        return product.tabName == TabName::Crops && product.time > LeastSecondsLeft;
    });
    const ProductData& crop = *crops[static_cast<std::size_t>(id) % crops.size()];
    PlayerPrefSave::SetSeed(id, crop.name);
    CountDownTime timer;
    timer.SetKey(std::to_string(id) + crop.name);
    timer.SetTimeLife(Random::Rules().Int(LeastSecondsLeft, crop.time));
}

void FillAndFeed(int id, const CageController& pen) {
    const auto animals = static_cast<int>(pen.listAnimal.size());
    PlayerPrefSave::SetTotalAnimal(id, animals);
    for (int slot = 0; slot < animals; ++slot) PlayerPrefSave::SetAnimalEating(id, slot, 1);
}

void FillQueue(int id, const FactoryController& factory) {
    while (FactoryQueue::Capacity(id) < FactoryQueue::MaxSlots) FactoryQueue::AddSlot(id);
    ProductData* product = DataManager::FactoryAsset()->GetAllProductFactory(factory.nameFactory).back();
    FactoryQueue::Write(id, std::vector(FactoryQueue::MaxSlots, product));
}

void SetToWork(int id, const Object& sample) {
    if (sample.Find<LandController>()) Sow(id);
    if (const auto* pen = sample.Find<CageController>()) FillAndFeed(id, *pen);
    if (const auto* factory = sample.Find<FactoryController>()) FillQueue(id, *factory);
}

void WriteSave(const LaunchOptions& options, int plots) {
    Driver driver(options);
    WritePlayer();
    driver.Wait(FullFarm::SettleSeconds);

    const Furnishing furnishing;
    const auto& items = DataManager::ShopAsset()->list;
    for (ShopData* item : items) {
        if (item->index == ShopRow::Land || item->typeShop == TypeShop::Animals) continue;
        for (int copy = 0; copy < CopiesOfEach; ++copy) furnishing.Build(*item, SetToWork);
    }
    for (int plot = 0; plot < plots; ++plot) furnishing.Build(*items[ShopRow::Land], SetToWork);
    driver.Quit();
}

}  // namespace

FullFarm::FullFarm(Clock clock, int plots)
    : options_{.engine = {.saveFolder = folder_.path}, .game = {.variant = BuildMarketing::Farm}} {
    if (clock == Clock::System) options_.engine.clock.reset();
    RunApart([&] { WriteSave(options_, plots); });
}
