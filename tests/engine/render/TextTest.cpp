/*
 * Checks text from bytes to laid-out lines: case mapping and decoding of UTF-8, glyph fallback in
 * the fonts, then line breaking and shrinking. Layouts are judged through two helpers, one
 * rebuilding the lines from glyph positions and one measuring sample words. Box widths are thus
 * given as text, and the cases don't depend on the font's exact metrics.
 */
#include <gmock/gmock.h>

#include "engine/base/Utf8.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"

namespace {

using Lines = std::vector<std::string>;

/// The lines of the layout, without their blanks.
Lines LinesOf(const TextLayout& layout) {
    Lines lines;
    float baseline = 0;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        // The exchange stores the new baseline and yields the old one, so a change of height
        // starts a line. The empty check starts the first line even when its baseline equals the
        // initial 0.
        if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y || lines.empty()) lines.emplace_back();
        lines.back() += Utf8::Encode({&glyph.character, 1});
    }
    return lines;
}

float WidthOf(std::string_view text) { return TextLayout::Measure(text, {}, 0).x; }

TEST(Utf8Test, ChangesCaseInEveryAlphabetOfTheGame) {
    // The ß stays as it is in both directions, and ÷ has no case although it stands among letters
    // that do.
    const char* lower = "größe ñ÷é được ăn ở ruộng ёжик я 農 🌱 9";
    const char* upper = "GRÖßE Ñ÷É ĐƯỢC ĂN Ở RUỘNG ЁЖИК Я 農 🌱 9";
    EXPECT_EQ(Utf8::ToUpper(lower), upper);
    EXPECT_EQ(Utf8::ToLower(upper), lower);
}

TEST(Utf8Test, MalformedBytesBecomeReplacementsAndSpareTheirNeighbours) {
    // The cut-off sequence e1 bb gives one replacement and leaves the z intact; c0 af f0 give two
    // between them.
    EXPECT_EQ(Utf8::Decode("x\x80y\xe1\xbbz\xc0\xaf\xf0"), U"x\ufffdy\ufffdz\ufffd\ufffd");
}

TEST(FontTest, FallsBackForOtherScriptsAndNamesWhatIsMissing) {
    EXPECT_TRUE(Font::Default().HasGlyphs("Farm\nẤp Ỹ Ферма 農場 のうじょう 农场 농장"));
    EXPECT_FALSE(Font::Default().HasGlyphs("ok \U00013000"));
    EXPECT_THAT([] { Font::Named("No Such Face", "Bold"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("No Such Face")));
}

TEST(TextLayoutTest, BreaksLinesWhereAReaderWould) {
    // Blanks are absent from the expected lines, so "corn corn" reads "corncorn". The Japanese
    // case has room for five characters, yet breaks after four, because a full stop may not begin
    // a line and takes the character before it along.
    const struct {
        const char* text;
        const char* asWideAs;
        Lines lines;
    } cases[] = {
        {"corn corn corn", "corn corn", {"corncorn", "corn"}},
        {"corn    corn", "corn", {"corn", "corn"}},
        {"a\nb c", "corn corn", {"a", "bc"}},
        {"a oooooo", "oooo", {"a", "oooo", "oo"}},
        {"小麦を売る。", "小麦を売る", {"小麦を売", "る。"}},
        {"ab", "", {"a", "b"}},
    };
    for (const auto& [text, asWideAs, lines] : cases)
        EXPECT_EQ(LinesOf(TextLayout::Of(text, {.wraps = true}, {{}, {WidthOf(asWideAs), 500}})), lines) << text;
}

TEST(TextLayoutTest, ShrinksToFitButNotBelowTheMinimumNorBySplittingAWord) {
    const auto fit = [](float shareOfWidth, bool wraps) {
        return TextLayout::Of("Harvest", {.minSize = 18, .wraps = wraps},
                              {{}, {WidthOf("Harvest") * shareOfWidth, 99}});
    };
    EXPECT_EQ(fit(1, false).size, 24);
    // 24 * 0.85 is 20.4, which gives 20. Half the width would need 12, below the minimum of 18, so
    // the size stays at 18 and the text overflows.
    EXPECT_EQ(fit(0.85f, false).size, 20);
    EXPECT_FALSE(fit(0.85f, false).overflows);
    EXPECT_EQ(fit(0.85f, true).lineCount, 1);
    EXPECT_EQ(fit(0.5f, false).size, 18);
    EXPECT_TRUE(fit(0.5f, false).overflows);
}

}  // namespace
