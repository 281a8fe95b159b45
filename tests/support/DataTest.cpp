/*
 * Builds the data manager with its own loading switched off, so that `prepare`, and the frame run
 * after an earlier manager is destroyed, both come before the one explicit load.
 */
#include "support/DataTest.h"

DataTest::DataTest(const EngineOptions& options) : EngineTest(options) { Relaunch(); }

void DataTest::ReachLevel(int level) {
    PlayerPrefSave::SetLevel(level);
    DataManager::ProductAsset()->LoadItemUnlockProduct();
}

void DataTest::Relaunch(const std::function<void(DataManager&)>& prepare) {
    if (data) {
        data->Owner().Destroy();
        RunFrames();
    }
    Build(
        [&](Object& object) {
            data = object.Add<DataManager>();
            data->loadOnStart = false;
            if (prepare) prepare(*data);
        },
        "DataManager");
    DataManager::Load();
}
