/*
 * Translates a text by searching the rows that AddAllData builds from JSON. Blanks around a text
 * don't count, but case does.
 */
#include "data/tables/LanguegesAsset.h"

#include "data/tables/Names.h"

std::string LanguegesAsset::GetName(std::string_view text) const {
    const std::string_view wanted = Names::Trimmed(text);
    const DataLangueges* pair =
        First([wanted](const DataLangueges& row) { return Names::Trimmed(row.name) == wanted; });
    // Runs only when no row's English text matched, so an English match wins even over a
    // Vietnamese one in an earlier row.
    if (!pair) pair = First([wanted](const DataLangueges& row) { return Names::Trimmed(row.nameV) == wanted; });
    return pair ? pair->GetName() : std::string(text);
}

void LanguegesAsset::AddAllData() {
    list.clear();
    lisJson = ListDataLangueges(Json::Parse(data_json, "tables/texts.json"));
    lisJson.ForEach("AddAll LanguegesAsset: ", [this](const LanguegesData& record, int) {
        DataLangueges row = NewRow(UnlockType::Gold);
        row.name = record.English;
        row.nameV = record.VietNam;
        Add(std::move(row));
    });
}
