/*
 * Wraps nodes of a parsed nlohmann document in checked, read-only views. A parse function builds
 * the document; `operator[]`, `At`, `Items` and `Members` then step into it, each step extending
 * the place that error messages name. The typed getters test the kind of a value, and for numbers
 * its range, before converting it, and leave through `Reject` when it does not fit.
 */
#include "engine/base/Json.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

using Node = nlohmann::ordered_json;

namespace {

// The program's largest stored value, a book of orders, holds a few kilobytes at four levels of brackets: these leave
// room for that to grow a hundredfold, and keep a damaged value from costing more than a moment and a megabyte.
constexpr std::size_t StoredBytes = 1 << 20;
constexpr int StoredDepth = 32;

/// Ends a parse at the first bracket too deep.
struct TooDeep {};

// The `replace` handler writes a replacement character for invalid UTF-8, where the default would
// throw.
std::string Compact(const Node& node) { return node.dump(-1, ' ', false, Node::error_handler_t::replace); }

}  // namespace

Json::Json(std::shared_ptr<const Node> node, std::string place) : node_(std::move(node)), place_(std::move(place)) {}

Json Json::Parse(std::string_view text, std::string source) {
    try {
        auto document = std::make_shared<const Node>(Node::parse(text));
        // `source` is moved only after the parse has succeeded, since the handler below still
        // needs it.
        return {std::move(document), std::move(source)};
    } catch (const Node::exception& error) {
        Fail("{} is not valid JSON: {}", source, error.what());
    }
}

Json Json::ParseStored(std::string_view text, std::string source) {
    if (text.size() > StoredBytes)
        Fail("{} is refused: at {} bytes it is longer than {}", source, text.size(), StoredBytes);
    const Node::parser_callback_t refuseDeep = [](int depth, Node::parse_event_t event, const Node&) {
        const bool opens = event == Node::parse_event_t::object_start || event == Node::parse_event_t::array_start;
        // The outermost bracket arrives with depth 0, so 32 nested brackets pass and the 33rd
        // throws. Returning false instead would only discard that value and go on reading the
        // text.
        if (opens && depth >= StoredDepth) throw TooDeep{};
        return true;
    };
    try {
        auto document = std::make_shared<const Node>(Node::parse(text, refuseDeep));
        return {std::move(document), std::move(source)};
    } catch (const TooDeep&) {
        Fail("{} is refused: it nests more than {} deep", source, StoredDepth);
    } catch (const Node::exception& error) {
        Fail("{} is not valid JSON: {}", source, error.what());
    }
}

Json Json::FromCbor(std::string_view bytes, std::string source) {
    try {
        auto document = std::make_shared<const Node>(Node::from_cbor(bytes));
        return {std::move(document), std::move(source)};
    } catch (const Node::exception& error) {
        Fail("{} is not valid CBOR: {}", source, error.what());
    }
}

std::string Json::Quote(std::string_view text) { return Compact(Node(text)); }

// The pointer aims at the child but shares ownership of the whole document, so a view may outlive
// the one it came from. Below "shop.json", the key "items" and then index 2 give the place
// "shop.json/items/2".
Json Json::Child(const Node& node, const std::string& step) const { return {{node_, &node}, place_ + "/" + step}; }

bool Json::Has(std::string_view key) const {
    const auto found = node_->find(std::string(key));
    // A null member counts as absent here, so the getters with a default return that default for
    // it. `operator[]` does hand out a null, and the typed getters then reject it.
    return found != node_->end() && !found->is_null();
}

Json Json::operator[](std::string_view key) const {
    const std::string name(key);
    const auto found = node_->find(name);
    // A value that is not an object also ends up here, because `find` returns the end for it.
    if (found == node_->end()) Reject(fmt::format("\"{}\" is missing", key));
    return Child(*found, name);
}

Json Json::At(std::size_t index) const {
    if (!node_->is_array() || index >= node_->size())
        Reject(fmt::format("a list of {} or more is expected", index + 1));
    return Child((*node_)[index], std::to_string(index));
}

std::vector<Json> Json::Items() const {
    if (!node_->is_array()) Reject("a list is expected");
    std::vector<Json> items;
    items.reserve(node_->size());
    // Going through `At` gives each item its index in error messages.
    for (std::size_t index = 0; index < node_->size(); ++index) items.push_back(At(index));
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    if (!node_->is_object()) Reject("an object is expected");
    std::vector<std::pair<std::string, Json>> members;
    for (auto member = node_->begin(); member != node_->end(); ++member) {
        members.emplace_back(member.key(), Child(member.value(), member.key()));
    }
    return members;
}

bool Json::IsText() const { return node_->is_string(); }

bool Json::IsNumber() const { return node_->is_number(); }

int Json::Int() const {
    // Compared as a double, so that a wide value is refused before the conversion to `int` could
    // change it. 3.0 is refused as not being an integer, and so is -2147483648, whose magnitude is
    // one above the limit.
    if (!node_->is_number_integer() || std::abs(node_->get<double>()) > std::numeric_limits<int>::max()) {
        Reject("a whole number is expected");
    }
    return node_->get<int>();
}

float Json::Float() const {
    // Refuses what a `float` cannot hold, such as 1e39.
    if (!IsNumber() || std::abs(node_->get<double>()) > std::numeric_limits<float>::max())
        Reject("a number is expected");
    return node_->get<float>();
}

bool Json::Bool() const {
    if (!node_->is_boolean()) Reject("true or false is expected");
    return node_->get<bool>();
}

std::string Json::Text() const {
    if (!IsText()) Reject("a text is expected");
    return node_->get<std::string>();
}

// Items after the second are ignored: `[1, 2, 3]` reads as 1, 2.
Vec2 Json::Point() const { return {At(0).Float(), At(1).Float()}; }

Vec2i Json::Cell() const { return {At(0).Int(), At(1).Int()}; }

Color Json::Colour() const {
    const std::string text = Text();
    const bool hasAlpha = text.size() == 9;
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The length is tested first, so that a short text is never indexed. `from_chars` stops at the
    // first character that is not a hex digit, so "#8ccbzz" ends early and is rejected.
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end) {
        Reject("a colour such as \"#8ccb44\" is expected");
    }
    // With alpha the colour sits 8 bits higher: "#8ccb4480" splits into 0x8ccb44 and 0x80, an
    // alpha of 128 / 255, about 0.5.
    return hasAlpha ? Color::Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255) : Color::Hex(bits);
}

std::string Json::Dump() const { return Compact(*node_); }

std::string Json::DumpIndented() const { return node_->dump(4, ' ', false, Node::error_handler_t::replace); }

std::string Json::ToCbor() const {
    std::string bytes;
    Node::to_cbor(*node_, bytes);
    return bytes;
}

void Json::Reject(std::string_view problem) const { Fail("{}: {}", place_, problem); }
