/// Writes and reads a list as `{"Items": [...]}`. A record takes part with `std::string ToJson() const` and
/// `static T FromJson(const Json&)`.
#pragma once

#include "engine/base/Json.h"

namespace JsonHelper {

/// The bare array, for a list inside a record.
template <class T>
std::string ToArray(const std::vector<T>& list) {
    std::string items;
    for (const T& item : list) items += (items.empty() ? "" : ",") + item.ToJson();
    return "[" + items + "]";
}

template <class T>
struct Wrapper {
    std::vector<T> Items;

    std::string ToJson() const { return R"({"Items":)" + ToArray(Items) + "}"; }
    static Wrapper FromJson(const Json& json) {
        Wrapper wrapper;
        for (const Json& item : json.Items("Items")) wrapper.Items.push_back(T::FromJson(item));
        return wrapper;
    }
};

template <class T>
std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
    const Json json = Json::Parse(Wrapper<T>{list}.ToJson(), "a list being written");
    return prettyPrint ? json.DumpIndented() : json.Dump();
}

/// Throws when the stored text is not JSON, or is too long or deep for one, or a record is not of its shape.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    return Wrapper<T>::FromJson(Json::ParseStored(json, "a stored list")).Items;
}

}  // namespace JsonHelper
