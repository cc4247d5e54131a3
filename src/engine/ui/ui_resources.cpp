// The interface's resource types: fonts, and sprites from pictures or cut from a sheet in place.

#include <map>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite.h"

namespace mortwake {
namespace {

/// The sheet a sprite is cut from, shared by every sprite cut from it while any is alive.
std::shared_ptr<Texture> Sheet(const std::string& path) {
    static std::map<std::string, std::weak_ptr<Texture>> sheets;
    if (auto known = sheets[path].lock()) return known;
    const auto file = Resources::Locate(path, {".png"});
    if (!file) return nullptr;
    auto texture = Texture::Load(file->string(), {.mipmaps = false, .wrap = TextureWrap::Clamp});
    sheets[path] = texture;
    return texture;
}

std::shared_ptr<Sprite> WholePicture(std::shared_ptr<Texture> texture, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->cut.size = Vec2(texture->Size());
    sprite->texture = std::move(texture);
    return sprite;
}

const bool kRegistered = [] {
    Resources::RegisterLoader<Font>({".ttf", ".otf", ".ttc"}, [](const ResourceFile& file) -> Asset<Font> {
        auto bytes = file.Read();
        if (!bytes) return nullptr;
        return Font::FromBytes(std::vector<uint8_t>(bytes->begin(), bytes->end()), file.path);
    });
    Resources::RegisterLoader<Sprite>({".png"}, [](const ResourceFile& file) -> Asset<Sprite> {
        auto texture = Texture::Load(file.file.string(), {.mipmaps = false, .wrap = TextureWrap::Clamp});
        return texture ? WholePicture(std::move(texture), file.path) : nullptr;
    });
    // {"sheet": "Sprites/Kit", "rect": [x, y, width, height], "border": [left, bottom, right, top],
    //  "pixelsPerUnit": 1, "name": "Icon_Kit"}: pixels, with the rectangle's corner counted from the sheet's top
    // left as picture editors show it. A sprite is named after its sheet unless it names itself, so that one
    // picture can serve under the names that data tables give it.
    Resources::RegisterInline<Sprite>([](const Json& definition, ReadContext& context) -> Asset<Sprite> {
        const Json* sheetName = definition.Find("sheet");
        if (!sheetName || !sheetName->IsString()) {
            context.Error("a sprite needs \"sheet\": the picture it is cut from");
            return nullptr;
        }
        auto texture = Sheet(sheetName->AsString());
        if (!texture) {
            context.Error("no picture " + sheetName->AsString());
            return nullptr;
        }
        auto sprite = WholePicture(texture, sheetName->AsString());
        const Vec2 size = Vec2(texture->Size());
        float rect[4] = {0, 0, size.x, size.y};
        if (const Json* value = definition.Find("rect")) {
            ReadContext::Step step(context, "rect");
            if (!detail::ReadFloats(*value, rect, context)) return nullptr;
        }
        if (const Json* value = definition.Find("border")) {
            ReadContext::Step step(context, "border");
            float border[4] = {0, 0, 0, 0};
            if (!detail::ReadFloats(*value, border, context)) return nullptr;
            sprite->cut.border = {border[0], border[1], border[2], border[3]};
        }
        if (const Json* value = definition.Find("name"); value && value->IsString()) sprite->name = value->AsString();
        if (const Json* value = definition.Find("pixelsPerUnit"); value && value->IsNumber()) {
            sprite->pixelsPerUnit = static_cast<float>(value->AsFloat());
        }
        if (size.x <= 0 || size.y <= 0 || rect[2] <= 0 || rect[3] <= 0) {
            context.Error("a sprite's rectangle must have a size");
            return nullptr;
        }
        sprite->cut.size = {rect[2], rect[3]};
        // A cut's v grows from its bottom row.
        sprite->cut.uv = {rect[0] / size.x, 1 - (rect[1] + rect[3]) / size.y, rect[2] / size.x, rect[3] / size.y};
        return sprite;
    });
    return true;
}();

}  // namespace
}  // namespace mortwake
