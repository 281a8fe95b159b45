/// The game's texts, in English and Vietnamese. Code asks for a text by its English wording.
#pragma once

#include "data/tables/BaseAsset.h"

/// `name` is the English text.
struct DataLangueges : SaveData {
    const std::string& GetName() const { return Localized(name, nameV); }

    std::string nameV;
};

class LanguegesAsset : public BaseAsset<DataLangueges> {
public:
    std::string data_json;
    ListDataLangueges lisJson;

    /// `text`, which may be in either language, in the device's. One that the table lacks comes back unchanged.
    std::string GetName(std::string_view text) const;

private:
    void AddAllData() override;
};
