/*
 * Looks up sprites by name in the atlas indexes, and wraps pictures made at run time in the same
 * kind of value. A name leads to its folder, the folder to an index, and the index to a map of
 * sprites that is kept for the rest of the run. `Named` goes through `Find` and differs only in
 * failing when nothing is found. Since sprites compare by pointer, the kept maps also make two
 * lookups of one name equal.
 */
#include "engine/render/Sprite.h"

#include <map>

#include "engine/base/Assets.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteData.h"
#include "engine/render/Texture.h"

namespace {

using Atlas = std::map<std::string, Sprite, std::less<>>;

// "ui/button" gives "ui". A name without a slash is its own folder, as `substr` takes the `npos`
// for the whole length.
std::string_view FolderOf(std::string_view name) { return name.substr(0, name.find('/')); }

std::string IndexOf(std::string_view folder) { return "atlas/" + std::string(folder) + ".json"; }

Box ReadBox(const Json& box) { return {box.At(0).Point(), box.At(1).Point()}; }

// The limits keep a promise to `SpritePages::Place`, whose search for room ends only because any
// picture fits on a new page.
StoredPicture ReadPicture(const Json& picture, const std::string& asset) {
    const Vec2i size = picture["size"].Cell();
    if (size.x < 1 || size.y < 1 || size.x > StoredPicture::MaxWidth || size.y > StoredPicture::MaxHeight) {
        picture.Reject("no picture has this size");
    }
    std::vector<Vec2> hull;
    for (const Json& corner : picture["hull"].Items()) hull.push_back(corner.Point());
    return {asset, picture["offset"].Int(), picture["length"].Int(), size, ReadBox(picture["box"]), std::move(hull)};
}

Atlas ReadAtlas(const Json& index) {
    const std::string asset = "atlas/" + index["pictures"].Text();
    Atlas atlas;
    for (const auto& [name, sprite] : index["sprites"].Members()) {
        const Box borders = ReadBox(sprite["borders"]);
        // Keyed by the whole name, folder included, as `Find` looks it up. `texture` stays null,
        // since the pixels of these sprites come from the stored pictures.
        atlas[name] = Sprite(std::make_shared<SpriteData>(SpriteData{name, ReadBox(sprite["frame"]), borders.min,
                                                                     borders.max, ReadPicture(sprite["full"], asset),
                                                                     ReadPicture(sprite["half"], asset)}));
    }
    return atlas;
}

/// Each index is read once, when a sprite of its folder is first asked for.
const Atlas& AtlasOf(std::string_view folder) {
    static std::map<std::string, Atlas, std::less<>> atlases;
    auto found = atlases.find(folder);
    if (found == atlases.end()) {
        const std::string index = IndexOf(folder);
        // A missing index is kept as an empty atlas, so the disk is not asked again and `Named`
        // can tell this case from a wrong name.
        if (!Assets::Exists(index)) return atlases.emplace(folder, Atlas{}).first->second;
        const Json json = Assets::ReadJson(index);
        try {
            found = atlases.emplace(folder, ReadAtlas(json)).first;
        } catch (const std::exception& error) {
            // This call must not return: `found` is still the end of the map. Nothing was stored
            // for the folder either, as `ReadAtlas` throws before `emplace` runs.
            Assets::FailDamaged(index, error.what());
        }
    }
    // The reference stays good when other folders are added, because a `std::map` does not move
    // its entries.
    return found->second;
}

}  // namespace

Sprite Sprite::Find(std::string_view name) {
    const Atlas& atlas = AtlasOf(FolderOf(name));
    const auto found = atlas.find(name);
    return found == atlas.end() ? Sprite{} : found->second;
}

Sprite Sprite::Named(std::string_view name) {
    if (Sprite sprite = Find(name)) return sprite;
    if (AtlasOf(FolderOf(name)).empty()) {
        const std::string index = IndexOf(FolderOf(name));
        Assets::FailDamaged(index,
                            fmt::format("the sprite \"{}\" needs the missing atlas {}", name, Assets::PathOf(index)));
    }
    Fail("there is no sprite \"{0}\": check the name, or add assets/art/{0}.svg and build again", name);
}

Sprite Sprite::FromBitmap(Bitmap pixels, std::string name, Vec2 pivot) {
    // The size is read before `pixels` is moved away below. For 100 by 50 pixels and a central
    // pivot the frame runs from (-50, -25) to (50, 25).
    const Vec2 size = pixels.Size();
    const Box frame{-pivot * size, (1.f - pivot) * size};
    return Sprite(std::make_shared<SpriteData>(
        SpriteData{.name = std::move(name), .frame = frame, .texture = std::make_shared<Texture>(std::move(pixels))}));
}

const std::string& Sprite::Name() const {
    // Gives the empty sprite something lasting to return a reference to.
    static const std::string none;
    return data_ ? data_->name : none;
}

Box Sprite::Frame() const { return data_ ? data_->frame : Box{}; }
