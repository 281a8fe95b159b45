/*
 * Builds the stage list from scene names, enters stages and carries their progress to and from
 * saves. `AddAllStages` has to fill the list before a stage can be picked or progress restored.
 * Saves find their stage by id, which is the scene name, not by position.
 */
#include "data/tables/StagesAsset.h"

#include "data/Amounts.h"
#include "engine/device/Device.h"

StageData* StagesAsset::GetRandom() {
    if (list.empty()) return nullptr;
    StageData* stage = Random::Rules().Pick(list);
    stage->processIndex = 0;
    return Enter(stage);
}

StageData* StagesAsset::GetStageByIndex(int index) {
    return Enter(First([index](const StageData& stage) { return stage.index == index; }));
}

// With null nothing changes, and the caller gets the stage that was already current.
StageData* StagesAsset::Enter(StageData* stage) {
    if (stage) {
        stage->isUnlocked = true;
        SetCurrent(stage);
    }
    return Current();
}

std::vector<StageSaveData> StagesAsset::stageSaveList() const {
    std::vector<StageSaveData> saved;
    for (const StageData* stage : Where(HasProgress)) saved.push_back(*stage);
    return saved;
}

void StagesAsset::ConvertToData(const std::vector<StageSaveData>& saved) {
    for (const StageSaveData& item : saved) {
        if (StageData* stage = WithId(item.id)) {
            TakeProgress(*stage, item);
            // The cast limits this assignment to the counters, so it leaves the id, name and
            // `processIndex` alone.
            static_cast<StageCounters&>(*stage) = item;
        }
    }
    UpdateIndex();
}

int StagesAsset::TotalStars() const {
    // Summed in 64 bits: two stages of 2,000,000,000 stars make 4,000,000,000, more than a 32-bit
    // int holds.
    std::int64_t stars = 0;
    for (const StageData* stage : list) stars += stage->star;
    return Limited(stars);
}

void StagesAsset::ResetData() {
    BaseAsset::ResetData();
    // `totalPass` outlives the reset; the other counters return to their defaults.
    for (StageCounters* counters : list) *counters = {.totalPass = counters->totalPass};
}

void StagesAsset::AddAllStages() {
    list.clear();
    for (int index = 0; const std::string& scene : allSceneStages) {
        TryRecord("AddAllStages: ", index, [&] {
            if (scene.empty()) Fail("the scene has no name");
            StageData stage = NewRow();
            stage.index = index;
            stage.name = "Stage " + std::to_string(index + 1);
            stage.id = scene;
            Add(std::move(stage));
        });
        // A scene that fails still uses up its number: "A", "", "C" give indexes 0 and 2, named
        // Stage 1 and Stage 3.
        ++index;
    }
}

CloudStages::CloudStages(const std::vector<StageData*>& stages) : time_created(Device::Now().Text()) {
    for (const StageData* stage : stages) {
        // `publish` is not set here and so stays true; the counters are left out.
        list.push_back({.index = stage->index,
                        .name = stage->name,
                        .id = stage->id,
                        .description = stage->description,
                        .unlockPrice = stage->unlockPrice});
    }
}

StageData& CloudStages::UpdateToStageData(StageData& stage, const StageCloud& cloud) {
    stage.index = cloud.index;
    stage.id = cloud.id;
    stage.name = cloud.name;
    stage.description = cloud.description;
    stage.unlockPrice = cloud.unlockPrice;
    return stage;
}
