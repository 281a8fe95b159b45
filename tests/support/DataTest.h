/// The fixture of tests that need the game's data: a new player's save, and the real tables loaded once.
#pragma once

#include "data/DataManager.h"
#include "support/EngineTest.h"

class DataTest : public EngineTest {
protected:
    explicit DataTest(const EngineOptions& options = {});

    /// Goes to that farm level and unlocks its products, as the top bar would.
    static void ReachLevel(int level);
    static ProductData& Product(std::string_view name) { return DataManager::ProductAsset()->Named(name); }

    /// Replaces the data manager as a new launch after a kill would, keeping the save. `prepare` runs before the load.
    void Relaunch(const std::function<void(DataManager&)>& prepare = {});

    Handle<DataManager> data;
};
