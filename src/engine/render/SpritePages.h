/// The atlas pages that sprites are drawn from. A picture gets its place when it is first painted, so the pages hold
/// only what is being shown: usually one page, and so one draw call, for scenery, icons and widgets together.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"

struct StoredPicture;

/// Where a sprite's pixels are.
struct SpriteImage {
    const Texture* texture = nullptr;
    /// What they cover, in art units around the pivot.
    Box box;
    /// `uv.min` belongs to the top left corner of `box`.
    Box uv;
    /// See `StoredPicture`.
    std::span<const Vec2> hull;
};

class SpritePages {
public:
    SpritePages();

    /// The picture must last as long as the pages.
    const SpriteImage& Place(const StoredPicture& picture);
    /// Runs `paint`. If that opened a page too many, forgets every picture and runs it again, which leaves only those
    /// still in use. A larger screen shows finer pictures, and is allowed more pages. The first picture has a smaller
    /// page of its own, which the second leaves for full ones in the same way.
    void PaintCompactly(const std::function<void()>& paint, Vec2i screenSize = {});
    int Count() const { return static_cast<int>(pages_.size()); }

    /// A picture that cannot be read is logged, and is transparent.
    static Bitmap Fetch(const StoredPicture& picture);

private:
    /// Filled from the top; it knows how far down each column is taken.
    struct Page {
        explicit Page(Vec2i size);
        void Clear();
        bool IsEmpty() const;
        /// Takes the highest free place; none when there is no room.
        std::optional<Vec2i> Take(Vec2i size);

        Texture texture;
        std::vector<int> depths;
        int takenArea = 0;
    };

    std::vector<std::unique_ptr<Page>> pages_;
    std::unordered_map<const StoredPicture*, SpriteImage> images_;
    int allowance_ = 1;
    bool hasShownOpening_ = false;
};
