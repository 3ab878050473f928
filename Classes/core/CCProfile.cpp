/*
 * Keeps a player's profile as a JSON document in the settings store, under the profile's own name,
 * beside a separate list of names that decides which profiles exist. Creating one reads the
 * document only if the name is listed, and saving writes the document first and then completes the
 * list and the default. The rest keeps the progress, characters and items in memory consistent.
 */
#include "Classes/core/CCProfile.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Json.h"
#include "Classes/core/SettingKeys.h"
#include "Classes/core/Text.h"
#include "engine/storage/Settings.h"

#include <algorithm>

using namespace engine;

namespace {

bool isListed(const std::string& name) {
    return std::ranges::count(CCSharedProfile::loadProfileList(), name) > 0;
}

/// A document that cannot be read may still be mended by hand, so a save never destroys one. The comma in the key of
/// the copy keeps it apart from every profile.
void setAsideIfDamaged(const std::string& name) {
    const std::string stored = settings().getString(name);
    if (stored.empty() || json::parse(stored).IsObject()) return;
    const auto keyOf = [&name](int copy) { return format("%s,damaged %d", name, copy); };
    // Takes the first free number, so earlier copies survive: if "Ana,damaged 1" is in use, the
    // next is "Ana,damaged 2".
    int copy = 1;
    while (!settings().getString(keyOf(copy)).empty()) ++copy;
    settings().setString(keyOf(copy), stored);
}

} // namespace

std::shared_ptr<CCProfile> CCProfile::create(std::string name) {
    auto profile = std::make_shared<CCProfile>();
    // Comes before the reading, which would otherwise be wiped; it also closes the locks of a new
    // profile.
    profile->resetForPlayAgain();
    // A deleted profile's document is still in the store, but its name is not listed, so the same
    // name starts afresh.
    if (!name.empty() && isListed(name)) profile->deserializeJSON(json::parse(settings().getString(name)));
    profile->_name = std::move(name);
    // Covers new profiles and documents without the hero, since `getActiveAvatar` is expected to
    // find one.
    if (!profile->getActiveAvatar()) {
        auto hero = Ficha::create(Ficha::AvatarType::Reradu, false);
        hero->generate(1);
        profile->addAvatar(std::move(hero));
    }
    return profile;
}

bool CCProfile::isStorableName(std::string_view name) {
    const auto begins = [name](std::string_view prefix) { return name.starts_with(prefix); };
    // Documents share the store with the game's other keys, so a name equal to one of them, or
    // starting with a reserved prefix, could overwrite a setting.
    return !name.empty() && name.find(',') == name.npos && std::ranges::none_of(settingKeys::kAllPrefixes, begins) &&
           std::ranges::count(settingKeys::kAll, name) == 0;
}

void CCProfile::saveProfile() const {
    if (!isStorableName(_name)) return;
    json::Document document;
    serializeJSON(document, document);
    // Has to precede the write below, which replaces the stored text.
    setAsideIfDamaged(_name);
    settings().setString(_name, json::toCompactText(document));

    if (!isListed(_name)) {
        std::vector<std::string> names = CCSharedProfile::loadProfileList();
        names.push_back(_name);
        CCSharedProfile::storeProfileList(names);
    }
    if (CCSharedProfile::defaultProfileName().empty()) setAsDefault();
    settings().flush();
}

void CCProfile::deleteProfile() const {
    std::vector<std::string> names = CCSharedProfile::loadProfileList();
    // An unlisted name changes nothing, not even the default.
    if (std::erase(names, _name) == 0) return;
    CCSharedProfile::storeProfileList(names);
    if (CCSharedProfile::defaultProfileName() == _name) CCSharedProfile::setDefaultProfile("");
    settings().flush();
}

void CCProfile::setAsDefault() const {
    CCSharedProfile::setDefaultProfile(_name);
}

int CCProfile::getWorldStars(int world) const {
    if (world < 0 || world >= kWorldCount) return 0;
    int stars = 0;
    // Stops short of the lock's slot, which holds no stars.
    for (int level = 0; level < kLevelsPerWorld; ++level) stars += starsOf(worldMapPoints[world][level].state);
    return stars;
}

void CCProfile::setDificulty(Difficulty difficulty) {
    _difficulty = std::clamp(difficulty, Difficulty::Zen, Difficulty::VeryHard);
}

void CCProfile::resetForPlayAgain() {
    for (auto& world : worldMapPoints) {
        world.fill({});
        world[kLockSlot].state = PointType::LockClosed;
    }
    for (auto& row : castleMapPoints) row.fill(PointType::CastleNotPassed);
    _inCastleMap = false;
    _lastPositionIndex = 0;
}

void CCProfile::addAvatar(std::shared_ptr<Ficha> sheet) {
    // A replaced sheet keeps its place in the order. The sheet must not be null, as its type is
    // read first.
    const auto owned = std::ranges::find(_fichas, sheet->getType(), &Ficha::getType);
    (owned == _fichas.end() ? _fichas.emplace_back() : *owned) = std::move(sheet);
}

std::shared_ptr<Ficha> CCProfile::getAvatar(Ficha::AvatarType type) const {
    const auto owned = std::ranges::find(_fichas, type, &Ficha::getType);
    return owned == _fichas.end() ? nullptr : *owned;
}

int CCProfile::getItemQuantity(ItemData::Items type) const {
    const auto stack = std::ranges::find(_items, type, &ItemData::getType);
    return stack == _items.end() ? 0 : stack->getQuantity();
}

ItemData& CCProfile::addItem(ItemData::Items type) {
    const auto stack = std::ranges::find(_items, type, &ItemData::getType);
    if (stack == _items.end()) return _items.emplace_back(ItemData::create(type));
    // Adds in 64 bits, so a full stack cannot overflow before `saturate` limits it.
    stack->setQuantity(saturate(std::int64_t{stack->getQuantity()} + 1));
    return *stack;
}

bool CCProfile::removeItem(ItemData::Items type) {
    const auto stack = std::ranges::find(_items, type, &ItemData::getType);
    if (stack == _items.end()) return false;
    stack->setQuantity(stack->getQuantity() - 1);
    // No empty stack stays behind, so a type that is found is one the player holds.
    if (stack->getQuantity() <= 0) _items.erase(stack);
    return true;
}
