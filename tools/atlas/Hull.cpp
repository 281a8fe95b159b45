/*
 * Finds a polygon around a picture's ink by cutting corners off its box. HullOf tries a straight
 * cut in every direction of a fixed step, keeps the one that removes the most area, and repeats
 * until the corners run out or a cut gains too little. Only the row ends from RowEnds are
 * measured, since the furthest ink in any direction is among them.
 */
#include "atlas/Hull.h"

#include "engine/render/Bitmap.h"
#include "engine/render/SpriteData.h"

namespace {

using Outline = std::vector<Vec2>;

constexpr int CutStepDegrees = 3;
constexpr float LeastPixelsCut = 300;
/// From a pixel's centre to where filtering has faded it out.
constexpr float FilterReach = 1;

/// The centres of the first and the last inked pixel of each row.
std::vector<Vec2> RowEnds(const Bitmap& picture) {
    std::vector<Vec2> ends;
    for (int y = 0; y < picture.Size().y; ++y) {
        int first = 0;
        int last = picture.Size().x - 1;
        while (first <= last && picture.At(first, y).a == 0) ++first;
        while (first < last && picture.At(last, y).a == 0) --last;
        if (first <= last) ends.insert(ends.end(), {Vec2(first, y) + 0.5f, Vec2(last, y) + 0.5f});
    }
    return ends;
}

float AreaOf(const Outline& outline) {
    float twice = 0;
    for (std::size_t at = 0; at < outline.size(); ++at) twice += Cross(outline[at], outline[(at + 1) % outline.size()]);
    return std::abs(twice) / 2;
}

/// Without what lies further along `outward` than the ink does.
Outline CutBack(const Outline& outline, Vec2 outward, const std::vector<Vec2>& ink) {
    const Vec2 furthest = std::ranges::max(ink, {}, [outward](Vec2 point) { return Dot(point, outward); });
    // Room for a square around the pixel's centre: one pixel along an axis, about 1.41 on a
    // diagonal.
    const float limit = Dot(furthest, outward) + FilterReach * (std::abs(outward.x) + std::abs(outward.y));
    Outline kept;
    for (std::size_t at = 0; at < outline.size(); ++at) {
        const Vec2 a = outline[at];
        const Vec2 b = outline[(at + 1) % outline.size()];
        const float depthA = limit - Dot(a, outward);
        const float depthB = limit - Dot(b, outward);
        if (depthA >= 0) kept.push_back(a);
        // The edge crosses the limit: depths 3 and -1 put the new corner at 0.75 of the way. A
        // corner exactly on the limit was kept above and is not added twice.
        if (depthA * depthB < 0) kept.push_back(Lerp(a, b, depthA / (depthA - depthB)));
    }
    return kept;
}

}  // namespace

std::vector<Vec2> HullOf(const Bitmap& picture, const Box& box) {
    const std::vector<Vec2> ink = RowEnds(picture);
    const Outline whole{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    Outline hull = whole;
    // Cutting a convex polygon adds at most one corner, so this bound is never passed.
    while (!ink.empty() && hull.size() < StoredPicture::MaxHullCorners) {
        Outline best = hull;
        for (int degrees = 0; degrees < 360; degrees += CutStepDegrees) {
            Outline cut = CutBack(hull, Direction(static_cast<float>(degrees)), ink);
            if (AreaOf(cut) < AreaOf(best)) best = std::move(cut);
        }
        if (AreaOf(hull) - AreaOf(best) < LeastPixelsCut) break;
        hull = std::move(best);
    }
    return hull == whole ? Outline{} : hull;
}
