#include "engine/graphics/Pictures.h"

#include "engine/Engine.h"
#include "engine/base/Cache.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/ProgressBar.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/PackNumbers.h"
#include "engine/storage/PropertyList.h"

#include <array>
#include <unordered_map>

namespace engine {
namespace {

/// A sheet's frames, under the names they carry themselves.
using Sheet = std::unordered_map<std::string_view, Frame>;

Frame frameIn(const Sheet& sheet, std::string_view name) {
    const auto entry = sheet.find(name);
    return entry == sheet.end() ? nullptr : entry->second;
}

/// From a tenth of the pack's least dense sheet to four times its densest picture. The density divides every size
/// that the sheet gives, so a value near zero would make frames of no measurable size, or of unbounded size.
constexpr Bounds kPixelsPerPoint{1.0f / 32, 32};
/// Twice the longest page that the baker makes, and as long as any picture that the engine decodes.
constexpr Bounds kPixels{0, 8192};

/// A row is "x y width height left top fullWidth fullHeight", in pixels with y down: where the frame lies on its page,
/// and where that trimmed part lies in the whole picture. Even a clear frame keeps one pixel.
Frame readFrame(const PropertyList& row, const std::shared_ptr<Texture>& texture, float density, PackNumbers& numbers) {
    std::array<float, 8> n{};
    if (!numbers.read(row, row.getKey(), kPixels, n)) return nullptr;
    const bool onPage = n[2] >= 1 && n[3] >= 1 && n[0] + n[2] <= static_cast<float>(texture->getWidth()) &&
                        n[1] + n[3] <= static_cast<float>(texture->getHeight());
    const bool inPicture = n[4] + n[2] <= n[6] && n[5] + n[3] <= n[7];
    if (!numbers.check(onPage, row.getKey(), "it is empty, or reaches past its page") ||
        !numbers.check(inPicture, row.getKey(), "its trimmed part reaches past the whole picture")) {
        return nullptr;
    }
    const Rect source{n[0], n[1], n[2], n[3]};
    const Size size{n[6] / density, n[7] / density};
    const Rect trimmed{n[4] / density, (n[7] - n[5] - n[3]) / density, n[2] / density, n[3] / density};
    return std::make_shared<SpriteFrame>(SpriteFrame{row.getKey(), texture, source, size, trimmed});
}

std::shared_ptr<const Sheet> readSheet(Pictures& pictures, std::string_view file) {
    auto sheet = std::make_shared<Sheet>();
    const PropertyList list = PropertyList::load(file);
    if (!list) return sheet;
    PackNumbers numbers(file);
    const std::string& page = list["texture"].asString();
    float density = 1;
    if (!numbers.read(list["pixelsPerPoint"], "pixelsPerPoint", kPixelsPerPoint, density) ||
        !numbers.check(!page.empty(), "texture", "it names no page")) {
        return sheet;
    }

    const auto texture = pictures.getTexture(std::filesystem::path(file).replace_filename(page).string());
    if (!texture) return sheet;
    for (const PropertyList& row : list["frames"].getItems()) {
        if (const Frame frame = readFrame(row, texture, density, numbers)) sheet->emplace(frame->name, frame);
    }
    return sheet;
}

/// The frame that the node shows, if it shows one of its own.
Frame frameOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->getFrame();
    if (const auto* slices = dynamic_cast<const NineSlice*>(&node)) return slices->getFrame();
    if (const auto* bar = dynamic_cast<const ProgressBar*>(&node)) return bar->getFrame();
    return nullptr;
}

void gatherTextures(const Node& node, std::vector<std::shared_ptr<Texture>>& textures) {
    if (const Frame frame = frameOf(node); frame && frame->texture) textures.push_back(frame->texture);
    for (const Ref<Node>& child : node.getChildren()) gatherTextures(*child, textures);
}

std::string numbered(std::string_view pattern, int number) {
    std::string name(pattern);
    if (const auto place = name.find("%d"); place != name.npos) name.replace(place, 2, std::to_string(number));
    return name;
}

Animation animationIn(const Sheet* sheet, std::string_view pattern, float secondsPerFrame, int first, int last) {
    Animation animation{.secondsPerFrame = secondsPerFrame};
    if (!sheet || !sheet->contains(numbered(pattern, first))) {
        files().reportBroken(numbered(pattern, first));
        return animation;
    }
    for (int number = first; number <= last && animation.frames.size() < sheet->size(); ++number) {
        Frame frame = frameIn(*sheet, numbered(pattern, number));
        if (!frame) break;
        animation.frames.push_back(std::move(frame));
    }
    return animation;
}

} // namespace

struct Pictures::State {
    /// The sheet asked for last that has a frame of this name.
    std::shared_ptr<const Sheet> findSheetWith(std::string_view name) const {
        for (const auto& entry : newestFirst) {
            auto sheet = entry.lock();
            if (sheet && sheet->contains(name)) return sheet;
        }
        return nullptr;
    }

    Cache<const Sheet> sheets;
    std::vector<std::weak_ptr<const Sheet>> newestFirst;
    Cache<Texture> textures;
};

Pictures::Pictures() : _state(std::make_unique<State>()) {}

Pictures::~Pictures() = default;

Handle Pictures::loadSheet(std::string_view file) {
    const auto sheet = _state->sheets.get(file, [this](std::string_view name) { return readSheet(*this, name); });
    auto& order = _state->newestFirst;
    std::erase_if(order, [&](const auto& entry) { return entry.expired() || entry.lock() == sheet; });
    order.insert(order.begin(), sheet);
    return Handle([sheet] {});
}

Handle Pictures::loadSheets(std::initializer_list<std::string_view> files) {
    auto handles = std::make_shared<std::vector<Handle>>();
    for (const std::string_view file : files) handles->push_back(loadSheet(file));
    return Handle([handles] {});
}

Frame Pictures::findFrame(std::string_view name) const {
    const auto sheet = _state->findSheetWith(name);
    return sheet ? frameIn(*sheet, name) : nullptr;
}

Frame Pictures::getFrame(std::string_view name) {
    if (Frame frame = findFrame(name)) return frame;
    auto texture = getTexture(name);
    return texture ? SpriteFrame::whole(name, std::move(texture)) : nullptr;
}

Animation Pictures::getAnimation(std::string_view pattern, float secondsPerFrame, int first, int last) {
    return animationIn(_state->findSheetWith(numbered(pattern, first)).get(), pattern, secondsPerFrame, first, last);
}

Animation Pictures::getAnimationFrom(std::string_view sheet, std::string_view pattern, float secondsPerFrame, int first,
                                     int last) {
    return animationIn(_state->sheets.find(sheet).get(), pattern, secondsPerFrame, first, last);
}

std::shared_ptr<Texture> Pictures::getTexture(std::string_view file) {
    auto texture = _state->textures.get(file, Texture::load);
    if (texture && !Engine::current().getOptions().simulation) texture->decodeAhead();
    return texture;
}

Frame Pictures::addImage(std::string_view key, Image image) {
    return SpriteFrame::whole(key, _state->textures.add(key, Texture::of(std::move(image))));
}

Handle keepPicturesOf(const Node& root) {
    auto textures = std::make_shared<std::vector<std::shared_ptr<Texture>>>();
    gatherTextures(root, *textures);
    return Handle([textures] {});
}

} // namespace engine
