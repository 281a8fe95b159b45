/// Keeps the characters that have been drawn, at each size and outline, on a few texture pages.
#pragma once

#include <compare>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Service.h"
#include "engine/render/Texture.h"

class Font;

class GlyphCache : public Service<GlyphCache> {
public:
    /// Lengths are pixels.
    struct Key {
        char32_t character;
        float size;
        float outline;
        /// Only the outline, without the character inside it.
        bool isHollow;
        const Font* font;

        auto operator<=>(const Key&) const = default;
    };
    struct Glyph {
        /// None for a character without ink.
        const Texture* texture = nullptr;
        /// In pixels from the pen, y up.
        Box box;
        Box uv;
    };

    /// The answer is good until the frame ends.
    const Glyph& Find(const Key& key);

private:
    Glyph Add(const Key& key);
    /// Room on the last page.
    Vec2i Allocate(Vec2i size);

    std::map<Key, Glyph> glyphs_;
    std::vector<std::unique_ptr<Texture>> pages_;
    Vec2i cursor_;
    int shelfHeight_ = 0;
    std::uint64_t lastFrame_ = 0;
};
