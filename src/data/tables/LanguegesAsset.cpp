#include "data/tables/LanguegesAsset.h"

#include "data/tables/Names.h"

std::string LanguegesAsset::GetName(std::string_view text) const {
    const std::string_view wanted = Names::Trimmed(text);
    const DataLangueges* pair =
        First([wanted](const DataLangueges& row) { return Names::Trimmed(row.name) == wanted; });
    if (!pair) pair = First([wanted](const DataLangueges& row) { return Names::Trimmed(row.nameV) == wanted; });
    return pair ? pair->GetName() : std::string(text);
}

void LanguegesAsset::AddAllData() {
    list.clear();
    const Json table = Json::Parse(data_json, "tables/texts.json");
    ForEachRecord(table["languegesDatas"], "AddAll LanguegesAsset: ", [this](const Json& record, int) {
        DataLangueges row = NewRow(UnlockType::Gold);
        row.name = record.Text("English", "");
        row.nameV = record.Text("VietNam", "");
        Add(std::move(row));
    });
}
