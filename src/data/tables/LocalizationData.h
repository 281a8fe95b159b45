/// The keys of the loading screen and the settings in one language, as a file under locales/ holds them.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Json.h"

struct LocalizationItem {
    std::string key;
    std::string value;
};

struct LocalizationData {
    static LocalizationData FromJson(const Json& json) {
        LocalizationData data;
        for (const Json& item : json.Items("items"))
            data.items.push_back({item.Text("key", ""), item.Text("value", "")});
        return data;
    }

    std::vector<LocalizationItem> items;
};

/// A language: "vi-VN", and what it is called.
struct LocalizationCode {
    std::string code;
    std::string name;
};
