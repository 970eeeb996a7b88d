/*
 * Hands out pictures from a cache keyed by path. On a miss Get tries the decoder on a PNG file and
 * then the painter, and GetSprite wraps whatever Get returned. Both caches and the decoder sit in
 * one store, and installing a decoder empties the caches so that pictures painted earlier give way
 * to files.
 */
#include "platform/pictures.h"

#include <map>

#include "platform/log.h"
#include "platform/painter.h"
#include "platform/resources.h"

namespace platform {
namespace {
struct Store {
    Pictures::Decoder decoder;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
};
Store& TheStore() {
    static Store store;
    return store;
}
}  // namespace

std::shared_ptr<const Texture> Pictures::Get(std::string_view path) {
    auto& store = TheStore();
    if (auto it = store.textures.find(path); it != store.textures.end()) return it->second;
    std::optional<Texture> made;
    if (store.decoder) {
        if (auto file = Resources::Find(path, {".png"})) {
            made = store.decoder(file->string());
            if (!made) Log::Warning("picture file could not be read, drawing it instead: " + file->string());
        }
    }
    if (!made) made = Painter::Paint(path);
    std::shared_ptr<const Texture> texture;
    if (made) {
        made->name = std::string(path);
        texture = std::make_shared<const Texture>(std::move(*made));
    }
    // A null result is cached too, so a path that names no picture is not searched for or painted
    // again until the cache is cleared.
    store.textures.emplace(std::string(path), texture);
    return texture;
}

std::shared_ptr<const Sprite> Pictures::GetSprite(std::string_view path) {
    auto& store = TheStore();
    if (auto it = store.sprites.find(path); it != store.sprites.end()) return it->second;
    std::shared_ptr<const Sprite> sprite;
    if (auto texture = Get(path)) sprite = Sprite::Whole(texture);
    store.sprites.emplace(std::string(path), sprite);
    return sprite;
}

void Pictures::SetDecoder(Decoder decoder) {
    TheStore().decoder = std::move(decoder);
    ClearCache();
}

void Pictures::ClearCache() {
    // Textures and sprites already handed out stay alive through their shared pointers.
    TheStore().textures.clear();
    TheStore().sprites.clear();
}

}  // namespace platform
