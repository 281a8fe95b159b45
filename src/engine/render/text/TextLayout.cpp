/*
 * Breaks a text into lines, shrinks it if the style allows, and places its glyphs in a box.
 * `Paragraph` decodes the text and looks up the advances once, as shares of the font size, so
 * `Break` can run again at another size without asking the font. `Extent`, `FitsIn` and `PlaceIn`
 * describe the latest `Break`, which must come first.
 */
#include "engine/render/text/TextLayout.h"

#include <limits>

#include "engine/base/Utf8.h"
#include "engine/render/text/Font.h"

namespace {

/// As a share of the font size. Capitals and digits are centred in their line.
constexpr float CapitalHeight = 0.73f;
/// A box made from a text's own measure must hold it despite rounding.
constexpr float Tolerance = 0.01f;
constexpr float ShrinkStep = 1;

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\u3000'; }

/// Chinese and Japanese, which have no blanks between words.
bool IsIdeographic(char32_t c) { return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xffef); }

// A line may end between 日 and 本, or between a Latin letter and 日, but not between 本 and 。, which
// must not start a line.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverFirst = U"、。，．！？：；）」』ーっゃゅょッャュョ!?,.:;)";
    constexpr std::u32string_view NeverLast = U"（「『(";
    if (IsBlank(before)) return true;
    return (IsIdeographic(before) || IsIdeographic(after)) && NeverFirst.find(after) == NeverFirst.npos &&
           NeverLast.find(before) == NeverLast.npos;
}

/// A text broken into lines at one font size.
class Paragraph {
public:
    // The style is held by reference and must outlive the paragraph. A tab is as wide as a space,
    // and other control characters have no width.
    Paragraph(std::string_view text, const TextStyle& style) : characters_(Utf8::Decode(text)), style_(style) {
        for (const char32_t c : characters_)
            advances_.push_back(c == U'\t' ? Advance(U' ') : c < U' ' ? 0 : Advance(c));
    }

    void Break(float size, float width) {
        size_ = size;
        lines_.clear();
        splitsWord_ = false;
        // The limit is a share of the size, as the advances are: a width of 200 at size 20 gives
        // about 10. Without wrapping, only newlines end a line.
        const float limit = style_.wraps ? (width + Tolerance) / size : std::numeric_limits<float>::max();
        // A line is broken only once it has ink, so each call moves on and the loop ends. A
        // newline at the very end adds no empty line.
        for (std::size_t next = 0; next < characters_.size();) next = TakeLine(next, limit);
    }

    Vec2 Extent() const {
        float width = 0;
        for (const Line& line : lines_) width = std::max(width, line.width);
        return Vec2{width, static_cast<float>(lines_.size()) * style_.lineHeight} * size_;
    }

    /// The leading above the first line and below the last may stick out.
    bool FitsIn(Vec2 room) const {
        // Two lines of height 1.5 at size 20 measure 60, of which 10 is leading, so 50 has to fit.
        const Vec2 excess = Extent() - Vec2{0, (style_.lineHeight - 1) * size_} - room;
        return lines_.empty() || (excess.x <= Tolerance && excess.y <= Tolerance);
    }

    bool SplitsWord() const { return splitsWord_; }

    TextLayout PlaceIn(const Box& box) const {
        const Vec2 corner = box.min + (box.Size() - Extent()) * style_.alignment;
        TextLayout layout{.size = size_,
                          .lineCount = static_cast<int>(lines_.size()),
                          .bounds = {corner, corner + Extent()},
                          .overflows = !FitsIn(box.Size())};
        // The first baseline lies half a line and half a capital below the top: at size 20 and
        // line height 1.5, (1.5 + 0.73) / 2 * 20 = 22.3.
        Vec2 pen{0, layout.bounds.max.y - (style_.lineHeight + CapitalHeight) / 2 * size_};
        for (const Line& line : lines_) {
            // Each line is aligned by its own width, within the box rather than within the widest
            // line.
            pen.x = box.min.x + (box.Size().x - line.width * size_) * style_.alignment.x;
            for (std::size_t index = line.begin; index < line.end; ++index) {
                const char32_t c = characters_[index];
                if (c > U' ' && !IsBlank(c)) layout.glyphs.push_back({c, pen});
                pen.x += advances_[index] * size_;
            }
            pen.y -= style_.lineHeight * size_;
        }
        return layout;
    }

private:
    /// Without its trailing blanks; the width is a share of the font size.
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width = 0;
    };

    float Advance(char32_t c) const { return style_.FontOrDefault().Advance(c); }

    /// Adds the line that starts at `begin`, and answers where the next one starts.
    std::size_t TakeLine(std::size_t begin, float limit) {
        Line& line = lines_.emplace_back(Line{begin, begin});
        // The line as it stood at the last place where it may break. While `afterBreak` equals
        // `begin` there has been no such place.
        Line atBreak = line;
        std::size_t afterBreak = begin;
        float pen = 0;
        for (std::size_t index = begin; index < characters_.size(); ++index) {
            const char32_t c = characters_[index];
            if (c == U'\n') return index + 1;
            pen += advances_[index];
            // Blanks move the pen but not the end of the line, so trailing ones neither count as
            // width nor cause a break.
            if (IsBlank(c)) continue;

            const bool hasInk = line.end > begin;
            if (hasInk && MayBreakBetween(characters_[index - 1], c)) {
                atBreak = line;
                afterBreak = index;
            }
            // With advances of 0.5 and a limit of 2, "ab cd" reaches 2.5 at d. The line goes back
            // to "ab", 1 wide, and the next one starts at c. A first character wider than the
            // limit is still taken.
            if (hasInk && pen > limit) {
                if (afterBreak == begin) {
                    splitsWord_ = true;
                    return index;
                }
                line = atBreak;
                return afterBreak;
            }
            line = {begin, index + 1, pen};
        }
        return characters_.size();
    }

    std::u32string characters_;
    const TextStyle& style_;
    std::vector<float> advances_;
    std::vector<Line> lines_;
    float size_ = 0;
    bool splitsWord_ = false;
};

}  // namespace

const Font& TextStyle::FontOrDefault() const { return font ? *font : Font::Default(); }

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, const Box& box) {
    const float smallest = style.minSize > 0 ? style.minSize : style.size;
    Paragraph paragraph(text, style);
    // From 20 down to a least size of 17.5, the sizes tried are 20, 19, 18 and 17.5.
    for (float size = style.size;; size = std::max(size - ShrinkStep, smallest)) {
        paragraph.Break(size, box.Size().x);
        // The smallest size is accepted even if the text does not fit or a word is split; the
        // layout's `overflows` then tells whether it sticks out.
        if (size <= smallest || (paragraph.FitsIn(box.Size()) && !paragraph.SplitsWord())) break;
    }
    return paragraph.PlaceIn(box);
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    Paragraph paragraph(text, style);
    paragraph.Break(style.size, width);
    return paragraph.Extent();
}
