/*
 * Turns a language code into the texts on screen. SetLocalized stores the code, LoadLocalized
 * fills the shared table from the code's file, and UpdateAllText then rewrites the components that
 * listed themselves in `uiTextList`. Key reads the same table for callers that want a text
 * directly.
 */
#include "ui/shell/LocalizedManager.h"

#include "data/tables/Names.h"
#include "engine/base/Assets.h"
#include "engine/base/Utf8.h"
#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Label.h"

namespace {

constexpr const char* CodeKey = "localize";
constexpr const char* English = "en-UK";
constexpr std::string_view KeyPrefix = "base_";

// The device may give a bare language: "pt" finds "pt-BR". The first match in the list wins, so
// "zh" gives "zh-Hans", and a language not listed gives English.
std::string DeviceCode() {
    const std::string language = Device::Language();
    for (const LocalizationCode& known : LocalizedManager::languages) {
        if (known.code == language || known.code.starts_with(language + "-")) return known.code;
    }
    return English;
}

bool IsShipped(std::string_view code) {
    return std::ranges::any_of(LocalizedManager::languages, [code](const auto& known) { return known.code == code; });
}

/// The code becomes part of a path, so a stored text that is not one of ours reads as none.
std::string StoredCode() {
    std::string code = Prefs::GetString(CodeKey);
    return IsShipped(code) ? code : std::string();
}

void StoreCode(std::string code) {
    Prefs::SetString(CodeKey, std::move(code));
    Prefs::Save();
}

void ReadTable(const std::string& path) {
    try {
        // The file is parsed in full before the first entry is added, so a file that fails to
        // parse leaves the table empty, and Key then answers "...".
        for (const LocalizationItem& item : LocalizationData::FromJson(Assets::ReadJson(path)).items) {
            // A key that comes twice keeps its first value, for emplace does not overwrite.
            if (!LocalizedManager::localizedData->emplace(item.key, item.value).second)
                Log::Error("{} is EXIT", item.key);
        }
    } catch (const std::exception& error) {
        Log::Error("[LocalizationHelper] SetLocalized: {}", error.what());
    }
}

}  // namespace

const std::vector<LocalizationCode> LocalizedManager::languages{
    {English, "English"},    {"de-DE", "Deutsch"},    {"es-ES", "Español"}, {"fr-FR", "Français"},
    {"id-ID", "Indonesian"}, {"ja-JP", "日本"},       {"ko-KR", "한국어"},  {"pt-BR", "Português"},
    {"ru-RU", "Русский"},    {"vi-VN", "Tiếng Việt"}, {"zh-Hans", "中国"},  {"zh-Hant", "中國"},
};

void LocalizedManager::Created() {
    // A second manager leaves the first in place, and FirstFrame keeps it from loading the
    // language again.
    if (instance) return;
    instance = this;
    if (dontDestroyOnLoad) Owner().SetParent(&World::Persistent());
}

void LocalizedManager::FirstFrame() {
    // With nothing valid stored the code is empty, and SetLocalized turns to the device's
    // language.
    if (loadAtStart && instance.Get() == this) SetLocalized(StoredCode());
}

std::string LocalizedManager::Key(std::string_view key, const Object* go) {
    if (!instance || localizedData->empty()) return "...";
    if (const auto found = localizedData->find(Names::Trimmed(key)); found != localizedData->end())
        return found->second;

    std::string answer(key);
    // A missing key is shown without its prefix, so "base_Loading" reads "Loading". The search
    // goes on from the same place after each removal, as the text has moved up.
    for (std::size_t at = 0; (at = answer.find(KeyPrefix, at)) != std::string::npos;)
        answer.erase(at, KeyPrefix.size());
    Log::Error("[LocalizationHelper] {} not found {}{}", answer, *stringCode, go ? " " + go->name : "");
    return answer;
}

const LocalizationCode* LocalizedManager::Current() {
    for (const LocalizationCode& language : languages) {
        if (language.code == *stringCode) return &language;
    }
    return nullptr;
}

void LocalizedManager::SetLocalized(std::string code) {
    if (code.empty()) code = DeviceCode();
    // Stored before the load, which is why LoadLocalized has to store English when the file is not
    // there.
    StoreCode(code);
    LoadLocalized(std::move(code));
}

void LocalizedManager::LoadLocalized(std::string fileName) {
    if (fileName.empty()) fileName = StoredCode();
    if (fileName.empty()) fileName = English;
    stringCode = fileName;
    localizedData->clear();

    // Any other name is taken for a missing file, and ends in English.
    if (const std::string path = "locales/" + fileName + ".json"; IsShipped(fileName) && Assets::Exists(path)) {
        ReadTable(path);
        onSetLocalized(true);
    } else {
        Log::Warning("Cannot find file! {}.json", fileName);
        StoreCode(English);
        // English has nothing to fall back on. Without this test SetLocalized and LoadLocalized
        // would call each other without end.
        if (fileName == English) {
            Log::Error("!!! Cannot find file! {}.json in Resources folder", fileName);
        } else {
            // This is a whole load of its own, so listeners hear true for English first, and then
            // false for the language asked for.
            SetLocalized(English);
            onSetLocalized(false);
        }
    }
    UpdateAllText();
}

void LocalizedManager::NextLanguage(int next) {
    const LocalizationCode* current = Current();
    if (!current) return;
    // Current points into `languages`, so the difference is its index. Going past either end lands
    // on the opposite one: with twelve languages, 11 + 1 gives 0 and 0 - 1 gives 11.
    std::ptrdiff_t index = current - languages.data() + next;
    if (index >= std::ssize(languages)) index = 0;
    if (index < 0) index = std::ssize(languages) - 1;
    SetLocalized(languages[static_cast<std::size_t>(index)].code);
}

void LocalizedManager::UpdateText(UILocalizedText& ui) {
    // A component without a key keeps the text it has.
    if (!ui.Key().empty()) ui.SetText(Key(ui.Key(), &ui.Owner()));
}

void LocalizedManager::UpdateAllText() {
    if (instance && currentName && Current()) currentName->SetText(Current()->name);
    for (UILocalizedText* ui : *uiTextList) {
        if (ui) UpdateText(*ui);
    }
}

void UILocalizedText::Created() {
    // Joining the list lets the label follow later changes of language; the next call fills it at
    // once from the table already loaded.
    LocalizedManager::uiTextList->emplace_back(this);
    LocalizedManager::UpdateText(*this);
}

void UILocalizedText::SetKey(std::string key) {
    if (key == key_) return;
    key_ = std::move(key);
    LocalizedManager::UpdateText(*this);
}

void UILocalizedText::SetText(std::string_view text) {
    Label* uiText = Owner().Find<Label>();
    if (!uiText) return;
    switch (textStyle) {
        case TextStyle::Normal: return uiText->SetText(text);
        case TextStyle::ToLower: return uiText->SetText(Utf8::ToLower(text));
        case TextStyle::ToUpper: return uiText->SetText(Utf8::ToUpper(text));
    }
}
