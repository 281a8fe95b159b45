/*
 * Carries values between the preference store and the text of scripts. `Stored` and
 * `ParseStoreValue` bring both sides into the same form, `ToJson` writes it out, and `Holds`
 * judges a comparison by the ordering that `Compare` finds. Integers and reals stay distinct as
 * values but are compared as numbers.
 */
#include "playtest/StoreValue.h"

#include <cfloat>
#include <charconv>
#include <compare>

#include "engine/base/Json.h"
#include "engine/store/Prefs.h"

namespace {

/// Wide enough for every 64-bit integer.
std::optional<long double> NumberIn(const PrefValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
    if (const auto* real = std::get_if<double>(&value)) return *real;
    return {};
}

std::partial_ordering Compare(const StoreValue& left, const StoreValue& right) {
    if (left == right) return std::partial_ordering::equivalent;
    if (!left || !right) return std::partial_ordering::unordered;
    if (NumberIn(*left) && NumberIn(*right)) return *NumberIn(*left) <=> *NumberIn(*right);
    // The kinds must match here, because a variant would otherwise order two values by the
    // position of their types.
    return left->index() == right->index() ? *left <=> *right : std::partial_ordering::unordered;
}

}  // namespace

StoreValue Stored(const std::string& key) {
    const PrefValue* value = Prefs::Find(key);
    if (!value) return {};
    const auto* real = std::get_if<double>(value);
    // The range is checked first, as casting a double beyond it to float is undefined. Only a real
    // that a float holds exactly is rewritten: 0.1f is stored as 0.10000000149, prints as 0.1 and
    // is parsed back as the double 0.1.
    if (real && std::abs(*real) <= FLT_MAX && static_cast<float>(*real) == *real) {
        return ParseNumber(fmt::format("{}", static_cast<float>(*real))).value();
    }
    return *value;
}

double StoredNumber(const std::string& key) {
    const StoreValue value = Stored(key);
    if (value && !NumberIn(*value)) Fail("{} is {}, not a number", key, ToJson(value));
    return value ? static_cast<double>(*NumberIn(*value)) : 0;
}

StoreValue ParseStoreValue(const Word& word) {
    const std::string& text = word.text;
    if (word.isQuoted) return text;
    if (text == "null") return {};
    std::int64_t integer = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), integer);
    // All of the text must be used up: 5.5 stops at the point and an integer too large for 64 bits
    // reports an error, so both go on to be read as reals.
    if (error == std::errc{} && end == text.data() + text.size()) return integer;
    if (const std::optional<double> real = ParseNumber(text)) return *real;
    Fail("{} is not a value: write a number, a string in double quotes or null", text);
}

std::string ToJson(const StoreValue& value) {
    if (!value) return "null";
    if (const auto* text = std::get_if<std::string>(&*value)) return Json::Quote(*text);
    if (const auto* integer = std::get_if<std::int64_t>(&*value)) return std::to_string(*integer);
    if (!std::isfinite(std::get<double>(*value))) return "null";
    const std::string real = fmt::format("{}", std::get<double>(*value));
    // A real that prints as 3 becomes 3.0, so that `ParseStoreValue` reads it back as a real and
    // not as an integer.
    return real.find_first_of(".e") == std::string::npos ? real + ".0" : real;
}

bool Holds(const StoreValue& left, const std::string& comparison, const StoreValue& right) {
    // Unordered values fail every comparison but `!=`, so an absent entry is neither below nor
    // above 5. Two absent ones are equal.
    const std::partial_ordering order = Compare(left, right);
    if (comparison == "==") return order == 0;
    if (comparison == "!=") return order != 0;
    if (comparison == "<") return order < 0;
    if (comparison == "<=") return order <= 0;
    if (comparison == ">") return order > 0;
    if (comparison == ">=") return order >= 0;
    Fail("{} is not one of == != < <= > >=", comparison);
}
