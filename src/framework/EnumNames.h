/// Converts between an enumerator and its name as the source spells it, for save keys, tables and messages. The names
/// come from the compiler, so there is no second list to keep in step.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Enumerators from -1 up to this value have names. Specialise it for an enumeration that goes higher.
template <class Enum>
inline constexpr int HighestEnumValue = 23;

namespace EnumNames {

constexpr int Lowest = -1;

/// The signature ends in "Value = Kind::Name]", or in "Value = (Kind)7]" for a number that has no enumerator.
template <auto Value>
constexpr auto Spell() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find_last_of(":)") + 1;
    return signature[start - 1] == ':' ? signature.substr(start, signature.size() - start - 1) : std::string_view{};
}

template <class Enum, int... Index>
constexpr auto SpellAll(std::integer_sequence<int, Index...>) {
    return std::array{Spell<static_cast<Enum>(Index + Lowest)>()...};
}

template <class Enum>
inline constexpr auto Table = SpellAll<Enum>(std::make_integer_sequence<int, HighestEnumValue<Enum> - Lowest + 1>{});

}  // namespace EnumNames

/// `NameOf(ObjectMouseDown::Silo)` is "Silo". Empty for a number that has no enumerator.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr std::string_view NameOf(Enum value) {
    const auto index = static_cast<std::size_t>(static_cast<int>(value) - EnumNames::Lowest);
    return index < EnumNames::Table<Enum>.size() ? EnumNames::Table<Enum>[index] : std::string_view{};
}

/// Every enumerator's name, by rising value.
template <class Enum>
std::vector<std::string> NamesOf() {
    std::vector<std::string> names;
    for (const std::string_view name : EnumNames::Table<Enum>) {
        if (!name.empty()) names.emplace_back(name);
    }
    return names;
}

/// `ParseEnum<TabName>("Crops")`; none when no enumerator is spelt exactly so.
template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (int value = EnumNames::Lowest; value <= HighestEnumValue<Enum> && !name.empty(); ++value) {
        if (NameOf(static_cast<Enum>(value)) == name) return static_cast<Enum>(value);
    }
    return {};
}
