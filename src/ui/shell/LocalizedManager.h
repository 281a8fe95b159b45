/// The twelve languages of the loading screen and the settings, looked up by key. The farm and its panels go by the
/// text table instead.
#pragma once

#include <map>

#include "data/tables/LocalizationData.h"
#include "engine/scene/Component.h"
#include "framework/PerRun.h"

class Label;

/// Keeps the label on its object showing a key's value in the chosen language.
class UILocalizedText : public Component {
public:
    enum class TextStyle { Normal, ToLower, ToUpper };

    explicit UILocalizedText(std::string key = {}) : key_(std::move(key)) {}

    TextStyle textStyle = TextStyle::Normal;

    const std::string& Key() const { return key_; }
    void SetKey(std::string key);
    /// Shows `text` itself, in the style.
    void SetText(std::string_view text);

private:
    void Created() override;

    std::string key_;
};

class LocalizedManager : public Component {
public:
    static const std::vector<LocalizationCode> languages;

    static inline Handle<LocalizedManager> instance;
    /// Optional: shows the language's name.
    static inline Handle<Label> currentName;
    static inline PerRun<std::string> stringCode;
    static inline PerRun<std::map<std::string, std::string, std::less<>>> localizedData;
    static inline PerRun<std::vector<Handle<UILocalizedText>>> uiTextList;
    /// Tells whether the language asked for was found.
    static inline Signal<bool> onSetLocalized;

    bool dontDestroyOnLoad = false;
    bool loadAtStart = true;

    /// "..." until a language is loaded. `go` only names the asker when the key is missing.
    static std::string Key(std::string_view key, const Object* go = nullptr);
    /// None when the code is not one of `languages`.
    static const LocalizationCode* Current();

    /// Stores the code and loads its language. An empty code stands for the device's language.
    static void SetLocalized(std::string code);
    /// An empty name stands for the stored code.
    static void LoadLocalized(std::string fileName);
    /// Steps through `languages`, round and round.
    static void NextLanguage(int next);
    static void UpdateText(UILocalizedText& ui);
    static void UpdateAllText();

private:
    void Created() override;
    void FirstFrame() override;
};
