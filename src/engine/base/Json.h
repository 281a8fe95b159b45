/// A read-only view into a JSON document. Whatever is missing or of the wrong kind throws an error that names the
/// file and the place in it.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

class Json {
public:
    /// `source` names the text in error messages.
    static Json Parse(std::string_view text, std::string source);
    /// For a text that the program stored and reads back, which may since have been damaged: a text longer or deeper
    /// than anything the program writes is refused as fast as any other fault, without being read through.
    static Json ParseStored(std::string_view text, std::string source);
    /// From the binary form that `ToCbor` writes. It holds plain data only, so reading runs no code of the file's
    /// choice.
    static Json FromCbor(std::string_view bytes, std::string source);
    /// `text` as a JSON string, quotes included.
    static std::string Quote(std::string_view text);

    bool Has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    Json At(std::size_t index) const;
    std::vector<Json> Items() const;
    /// The items of the list under `key`; none when the key is absent.
    std::vector<Json> Items(std::string_view key) const {
        return Has(key) ? (*this)[key].Items() : std::vector<Json>{};
    }
    /// In file order.
    std::vector<std::pair<std::string, Json>> Members() const;

    bool IsText() const;
    bool IsNumber() const;

    int Int() const;
    float Float() const;
    bool Bool() const;
    std::string Text() const;
    /// `[x, y]`.
    Vec2 Point() const;
    Vec2i Cell() const;
    /// `"#rrggbb"` or `"#rrggbbaa"`.
    Color Colour() const;

    // Optional members: the value under `key`, or `absent`.
    int Int(std::string_view key, int absent) const { return Has(key) ? (*this)[key].Int() : absent; }
    float Float(std::string_view key, float absent) const { return Has(key) ? (*this)[key].Float() : absent; }
    bool Bool(std::string_view key, bool absent) const { return Has(key) ? (*this)[key].Bool() : absent; }
    std::string Text(std::string_view key, const std::string& absent) const {
        return Has(key) ? (*this)[key].Text() : absent;
    }
    Vec2 Point(std::string_view key, Vec2 absent) const { return Has(key) ? (*this)[key].Point() : absent; }

    /// The compact text of this value.
    std::string Dump() const;
    std::string DumpIndented() const;
    std::string ToCbor() const;
    /// Throws "<file and place>: <problem>".
    [[noreturn]] void Reject(std::string_view problem) const;

private:
    Json(std::shared_ptr<const nlohmann::ordered_json> node, std::string place);
    Json Child(const nlohmann::ordered_json& node, const std::string& step) const;

    std::shared_ptr<const nlohmann::ordered_json> node_;  // Shares ownership of the whole document.
    std::string place_;
};
