/*
 * Finds font files with fontconfig, and measures and renders their characters with FreeType.
 * `Named` makes each font once and keeps it; its `Faces` hold the main face, the fallback and a
 * table of the characters met so far. Every question about a character goes through `Faces::Find`,
 * which settles the face, so advance and picture come from the same one. Rendering changes the
 * state of the face and the stroker, which all calls on a font share.
 */
#include "engine/render/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <map>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace {

constexpr const char* FallbackFamily = "WenQuanYi Micro Hei";
/// The fallback comes in one light weight; its strokes are widened by this share of the size to match.
constexpr float FallbackBoldness = 0.055f;

// The deleter is a type without data that converts to the function `Free`, so the pointer is no
// larger than a plain one.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

const FcChar8* Bytes(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

Owned<FT_FaceRec, FT_Done_Face> OpenFace(FT_Library library, FcConfig* config, const std::string& family,
                                         const std::string& style) {
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, Bytes(family));
    FcPatternAddString(wanted.get(), FC_STYLE, Bytes(style));
    const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config, wanted.get(), fields.get()));

    // The file name belongs to `found`, which must therefore last until the face is open.
    FcChar8* file = nullptr;
    int index = 0;
    if (found && found->nfont > 0) {
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &file);
        FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
    }
    FT_Face face = nullptr;
    if (!file || FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) != 0) {
        Fail(
            "the font \"{} {}\" is missing or damaged: install it (the game's own are in the packages fonts-mplus and "
            "fonts-wqy-microhei)",
            family, style);
    }
    return Owned<FT_FaceRec, FT_Done_Face>(face);
}

GlyphCoverage CoverageOf(const FT_BitmapGlyphRec& glyph) {
    const Vec2i size{glyph.bitmap.width, glyph.bitmap.rows};
    // FreeType gives the top edge above the baseline. With a top of 10 and 12 rows, the bottom is
    // at -2.
    GlyphCoverage coverage{{glyph.left, glyph.top - size.y}, size};
    for (int row = 0; row < size.y; ++row) {
        // Rows may be padded, so they are a pitch apart in the buffer and are packed tightly here.
        const unsigned char* pixels = glyph.bitmap.buffer + std::ptrdiff_t{row} * glyph.bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), pixels, pixels + size.x);
    }
    return coverage;
}

}  // namespace

struct Font::Faces {
    struct Glyph {
        FT_Face face;
        /// 0 is the box that stands for a missing character.
        FT_UInt index;
        float boldness;
        float advance;
    };

    const Glyph& Find(char32_t character) {
        // Looks up and inserts in one step. References to the elements of an unordered map outlast
        // later insertions, and nothing is erased, so callers may hold on to the answer.
        const auto [place, isNew] = glyphs.try_emplace(character);
        Glyph& glyph = place->second;
        if (!isNew) return glyph;

        glyph = {main.get(), FT_Get_Char_Index(main.get(), character)};
        // When the fallback lacks the character too, the index stays 0 and the fallback's box is
        // drawn.
        if (glyph.index == 0) glyph = {fallback.get(), FT_Get_Char_Index(fallback.get(), character), FallbackBoldness};
        FT_Fixed advance = 0;
        FT_Get_Advance(glyph.face, glyph.index, FT_LOAD_NO_SCALE, &advance);
        // Unscaled advances are in font units: 500 of 1000 units give 0.5, and the fallback's
        // boldness makes that 0.555, leaving room for the wider strokes.
        glyph.advance = static_cast<float>(advance) / glyph.face->units_per_EM + glyph.boldness;
        return glyph;
    }

    // Members are destroyed from the last to the first, so the faces and the stroker go before the
    // library that they came from. Keep the library on top.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Owned<FT_FaceRec, FT_Done_Face> main;
    Owned<FT_FaceRec, FT_Done_Face> fallback;
    std::unordered_map<char32_t, Glyph> glyphs;
};

Font::Font(const std::string& family, const std::string& style) : faces_(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_Stroker_New(library, &stroker) != 0) Fail("FreeType does not start");
    faces_->library.reset(library);
    faces_->stroker.reset(stroker);

    // Needed only to find the two files, so it is released when the constructor ends.
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    faces_->main = OpenFace(library, config.get(), family, style);
    faces_->fallback = OpenFace(library, config.get(), FallbackFamily, "Regular");
}

Font::~Font() = default;

const Font& Font::Default() {
    static const Font& font = Named("M PLUS 2", "ExtraBold");
    return font;
}

const Font& Font::Named(const std::string& family, const std::string& style) {
    static std::map<std::pair<std::string, std::string>, std::unique_ptr<Font>> fonts;
    // If the constructor throws, the entry stays empty and the next call tries again.
    std::unique_ptr<Font>& font = fonts[{family, style}];
    if (!font) font.reset(new Font(family, style));
    return *font;
}

bool Font::HasGlyphs(std::string_view text) const {
    // Control characters count as present, since they are not drawn. A character that only the
    // fallback has counts too.
    return std::ranges::all_of(Utf8::Decode(text),
                               [this](char32_t c) { return c < U' ' || faces_->Find(c).index != 0; });
}

float Font::Advance(char32_t character) const { return faces_->Find(character).advance; }

GlyphCoverage Font::Rasterize(char32_t character, float pixelSize, float outline) const {
    const Faces::Glyph& found = faces_->Find(character);
    // A width of 0 means the same as the height, and a resolution of 0 means 72 dots per inch, at
    // which a point is a pixel. The size stays with the face, so it is set on every call.
    FT_Set_Char_Size(found.face, 0, Fixed(pixelSize), 0, 0);
    // Emboldening and stroking work on outlines, so bitmaps embedded in the font are refused.
    if (FT_Load_Glyph(found.face, found.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (found.boldness > 0) FT_Outline_Embolden(&found.face->glyph->outline, Fixed(found.boldness * pixelSize));

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(found.face->glyph, &glyph) != 0) return {};
    if (outline > 0) {
        FT_Stroker_Set(faces_->stroker.get(), Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border only, which is filled when rendered: the result is the whole
        // character grown, not a ring. The call replaces the glyph and frees the one before.
        FT_Glyph_StrokeBorder(&glyph, faces_->stroker.get(), false, true);
    }
    const bool isDrawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Takes over only now, because the calls above may put another glyph in place of the first. If
    // rendering failed, the outline is still there to be freed.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    return isDrawn ? CoverageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphCoverage{};
}
