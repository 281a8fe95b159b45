/// The play scenes from which entering the farm picks one, with their counters.
#pragma once

#include <cstdint>

#include "data/tables/BaseAsset.h"

struct StageCounters {
    int totalPlay = 0;
    int star = 0;
    int process = 0;
    int score = 0;
    int combo = 0;
    float time = 0;
    std::int64_t totalTimePlay = 0;
    int totalRestart = 0;
    int totalReborn = 0;
    int totalPass = 0;
    int totalFail = 0;
    int totalComplete = 0;
};

struct StageSaveData : SaveData, StageCounters {
    int processIndex = 0;
};

/// `id` is the name of the stage's scene.
struct StageData : StageSaveData {};

class StagesAsset : public BaseAsset<StageData> {
public:
    /// The scenes' names.
    std::vector<std::string> allSceneStages;

    // Each unlocks its stage and makes it the current one.
    StageData* GetRandom();
    StageData* GetStageByIndex(int index);

    std::vector<StageSaveData> stageSaveList() const;
    using BaseAsset::ConvertToData;
    void ConvertToData(const std::vector<StageSaveData>& saved);
    int TotalStars() const;

    void ResetData() override;
    /// Builds one stage for each of `allSceneStages`.
    void AddAllStages();

private:
    StageData* Enter(StageData* stage);
};

struct StageCloud {
    int index = 1;
    std::string name;
    std::string id;
    std::string description;
    bool publish = true;
    int unlockPrice = 1;
};

/// The stage list in the form in which it is handed to another device.
struct CloudStages {
    explicit CloudStages(const std::vector<StageData*>& stages);
    static StageData& UpdateToStageData(StageData& stage, const StageCloud& cloud);

    std::string time_created;
    std::vector<StageCloud> list;
};
