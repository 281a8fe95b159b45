#include "engine/render/Sprite.h"

#include <map>

#include "engine/base/Assets.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteData.h"
#include "engine/render/Texture.h"

namespace {

using Atlas = std::map<std::string, Sprite, std::less<>>;
using Pages = std::vector<std::shared_ptr<const Texture>>;

std::string_view FolderOf(std::string_view name) { return name.substr(0, name.find('/')); }

std::string IndexOf(std::string_view folder) { return "atlas/" + std::string(folder) + ".json"; }

Box ReadBox(const Json& box) { return {box.At(0).Point(), box.At(1).Point()}; }

SpriteImage ReadImage(const Json& image, const Pages& pages) {
    const auto page = static_cast<std::size_t>(image["page"].Int());
    if (page >= pages.size()) image.Reject("there is no such page");
    const Vec2 size = pages[page]->Size();
    const Box pixels = ReadBox(image["pixels"]);
    return {pages[page], ReadBox(image["box"]), {pixels.min / size, pixels.max / size}};
}

Atlas ReadAtlas(const Json& index) {
    Pages pages;
    for (const Json& page : index.Items("pages")) {
        auto texture = std::make_shared<Texture>("atlas/" + page["file"].Text(), page["size"].Cell());
        texture->whiteSpot = page["white"].Point() / Vec2(texture->Size());
        pages.push_back(std::move(texture));
    }
    Atlas atlas;
    for (const auto& [name, sprite] : index["sprites"].Members()) {
        const Box borders = ReadBox(sprite["borders"]);
        atlas[name] = Sprite(std::make_shared<SpriteData>(SpriteData{name, ReadBox(sprite["frame"]), borders.min,
                                                                     borders.max, ReadImage(sprite["full"], pages),
                                                                     ReadImage(sprite["half"], pages)}));
    }
    return atlas;
}

/// Each index is read once, when a sprite of its folder is first asked for.
const Atlas& AtlasOf(std::string_view folder) {
    static std::map<std::string, Atlas, std::less<>> atlases;
    auto found = atlases.find(folder);
    if (found == atlases.end()) {
        const std::string index = IndexOf(folder);
        found = atlases.emplace(folder, Assets::Exists(index) ? ReadAtlas(Assets::ReadJson(index)) : Atlas{}).first;
    }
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
        Fail("the sprite \"{}\" needs the missing atlas {}: check the name, or build or install the game again", name,
             Assets::PathOf(IndexOf(FolderOf(name))));
    }
    Fail("there is no sprite \"{0}\": check the name, or add assets/art/{0}.svg and build again", name);
}

Sprite Sprite::FromBitmap(Bitmap pixels, std::string name) {
    const Box frame = Box::Around({}, pixels.Size());
    const SpriteImage image{std::make_shared<Texture>(std::move(pixels)), frame, {{0, 0}, {1, 1}}};
    return Sprite(std::make_shared<SpriteData>(SpriteData{std::move(name), frame, {}, {}, image, image}));
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

Box Sprite::Frame() const { return data_ ? data_->frame : Box{}; }
