/// The farm levels. Row n is level n, and the list grows by itself past its last row.
#pragma once

#include "data/tables/BaseAsset.h"

struct DataLevel : SaveData {
    int level = 0;
    /// The experience needed to leave this level.
    int exp = 0;
    // The rewards for reaching it.
    int coin = 0;
    int gem = 0;
};

class LevelAsset : public BaseAsset<DataLevel> {
public:
    std::string data_json;
    ListDataLevel lisJson;
    // How much each added row grows over the one before.
    float mutilExp = 0.5f;
    float mutilCoin = 0.1f;

    /// The row of the farm level, or the last row.
    DataLevel* CurrentDataLevel() const;
    /// The row of the farm level, after growing the list to hold the next level too.
    DataLevel* NextDataLevel();

    /// Takes over the rows and the growth of `other`.
    void CopyFrom(const LevelAsset& other);

private:
    void AddAllData() override;
    void Extend();
};
