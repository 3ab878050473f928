// The profile's stored document. Its keys and their order are what existing saves hold: never change them.

#include "Classes/core/CCProfile.h"
#include "Classes/core/Json.h"

#include <algorithm>
#include <span>

using json::element;
using json::member;
using json::read;

namespace {

/// A map point is stored as its objective flags followed by its state.
using StoredRecord = std::array<int, CCProfile::kObjectivesPerLevel + 1>;

// Upper bound that readRewards passes for each stored level-up gain; a gain that fails the check
// discards the whole set.
constexpr int kLargestGain = 1000;

/// What a place on the world map can be in. A state that belongs elsewhere is read as a new profile holds the place.
struct Place {
    // Also the fallback when the stored state is unreadable or is not among `states`.
    PointType whenNew;
    // A view, not a copy: the arrays behind it must outlive the Place, as the namespace-level ones
    // below do.
    std::span<const PointType> states;
};

/// A level passed without stars may also hold the start point's state, which the map draws alike.
constexpr PointType kLevelStates[] = {
    PointType::NoStars, PointType::OneStar, PointType::TwoStars, PointType::ThreeStars,
    PointType::Start,   PointType::Blocked, PointType::Next,
};
constexpr PointType kLockStates[] = {PointType::LockClosed, PointType::LockOpened, PointType::MonsterBeaten};
constexpr Place kLevel{PointType::Blocked, kLevelStates};
constexpr Place kLock{PointType::LockClosed, kLockStates};

// Turns each record into a flat row of numbers. Flags true, false, true become 1, 0, 1, and the
// number of the state follows them. readRecord relies on this layout, so the two must change
// together.
auto toStoredRecords(const decltype(CCProfile::worldMapPoints)& worlds) {
    std::vector<std::vector<StoredRecord>> stored;
    for (const auto& world : worlds) {
        auto& records = stored.emplace_back();
        for (const auto& [objectives, state] : world) {
            records.push_back({objectives[0], objectives[1], objectives[2], static_cast<int>(state)});
        }
    }
    return stored;
}

// Flags and state fall back differently. A flag that cannot be read leaves the record's own value
// alone, while the state is assigned in every case, if need be from the place.
void readRecord(const json::Value& stored, const Place& place, CCProfile::LevelRecord& record) {
    for (int objective = 0; objective < CCProfile::kObjectivesPerLevel; ++objective) {
        if (int flag = 0; read(element(stored, objective), flag, 0, 1)) record.objectives[objective] = flag == 1;
    }
    // Set beforehand so that the check below has a valid state to look at even if nothing could be
    // read.
    PointType state = place.whenNew;
    read(element(stored, CCProfile::kObjectivesPerLevel), state, PointType::NoStars, PointType::MonsterBeaten);
    // The range given to read covers levels and locks alike, so membership of the place's own list
    // decides. LockOpened stored for a level becomes Blocked, and OneStar stored for a lock
    // becomes LockClosed.
    record.state = std::ranges::count(place.states, state) > 0 ? state : place.whenNew;
}

} // namespace

// Each key that deserializeJSON looks up must be spelt the same here. The name under "pn" is
// written but not read back there.
void CCProfile::serializeJSON(rapidjson::Value& object, rapidjson::Document& document) const {
    json::ObjectWriter writer(object, document);
    writer.add("pn", _name);
    writer.add("pfl", socialLinked);
    writer.add("pfn", _fbName);
    writer.add("pft", ""); // The login token is a secret, and the store is not a safe place for one.
    writer.add("pfc", socialTick);
    writer.add("s_s_id", _serverSessionId);
    writer.add("cs", _coinHud);
    writer.add("vs", _versusOption);
    writer.add("ss", _shopOption);
    writer.add("rss", _restScreenOption);
    writer.add("p_dif", _difficulty);
    writer.add("mps", _mapPresentationStatus);
    writer.add("pis", _inventoryOption);
    writer.add("pvit", _versusTipOption);
    writer.add("tutorial", _tutorial);
    writer.add("p_sh_a", _ziroruAvailable);
    writer.add("pc", _coins);
    writer.add("score", _score);
    writer.add("p_l_p_i", _lastPositionIndex);
    writer.add("i_a_c", _interstitialCounter);
    writer.add("n_a_a_u", _nextAdAttributeUpgrade);
    writer.add("a_a_u_a", _adAttributeUpgradeAllowed);
    writer.add("n_l_u", _nextLevelUpdate);
    writer.add("p_m_w", toStoredRecords(worldMapPoints));
    writer.add("i_c_m", _inCastleMap);
    writer.add("c_m_e", castleMapPoints);
    // The five lists from here on are left out when empty, so the reading side has to accept a
    // document without their keys.
    if (!_items.empty()) writer.add("p_it", _items);
    if (!_fichas.empty()) writer.add("p_av", _fichas);
    if (!_pendingPurchases.empty()) writer.add("p_pnd_p", _pendingPurchases);
    if (!_pendingCancellations.empty()) writer.add("p_pnd_c", _pendingCancellations);
    if (!_pendingRefunds.empty()) writer.add("p_pnd_r", _pendingRefunds);
}

// Nothing is reset first: items and fichas are added to whatever the profile already holds.
void CCProfile::deserializeJSON(const rapidjson::Value& object) {
    readIdentities(object);
    readFeatures(object);
    readProgress(object);
    readRewards(object);
    readMaps(object);
    readItems(member(object, "p_it"));
    readFichas(member(object, "p_av"));
    read(member(object, "p_pnd_p"), _pendingPurchases);
    read(member(object, "p_pnd_c"), _pendingCancellations);
    read(member(object, "p_pnd_r"), _pendingRefunds);
}

void CCProfile::readIdentities(const rapidjson::Value& object) {
    read(member(object, "pfl"), socialLinked);
    read(member(object, "pfn"), _fbName);
    // Depends on the line before it: the tick is taken from the document only when there is a
    // network name to go with it.
    if (!_fbName.empty()) read(member(object, "pfc"), socialTick);
    read(member(object, "s_s_id"), _serverSessionId);
}

void CCProfile::readFeatures(const rapidjson::Value& object) {
    // All seven statuses share one range, so a new Status outside Hidden to Done would need this
    // bound moved.
    const auto readStatus = [&object](const char* key, Status& status) {
        read(member(object, key), status, Status::Hidden, Status::Done);
    };
    readStatus("cs", _coinHud);
    readStatus("vs", _versusOption);
    readStatus("ss", _shopOption);
    readStatus("rss", _restScreenOption);
    readStatus("mps", _mapPresentationStatus);
    readStatus("pis", _inventoryOption);
    readStatus("pvit", _versusTipOption);
}

void CCProfile::readProgress(const rapidjson::Value& object) {
    // The accepted range is 0 to 5. A difficulty added above VeryHard must be reflected here, or
    // it will not pass the check on loading.
    read(member(object, "p_dif"), _difficulty, Difficulty::Zen, Difficulty::VeryHard);
    read(member(object, "tutorial"), _tutorial);
    read(member(object, "p_sh_a"), _ziroruAvailable);
    // Coins, score and last position are given a floor of 0 and no ceiling.
    read(member(object, "pc"), _coins, 0);
    read(member(object, "score"), _score, 0);
    read(member(object, "p_l_p_i"), _lastPositionIndex, 0);
    read(member(object, "i_c_m"), _inCastleMap);
}

void CCProfile::readRewards(const rapidjson::Value& object) {
    read(member(object, "i_a_c"), _interstitialCounter, 0);
    // NotDrawn is the lower bound, so a profile for which no attribute has been drawn yet can be
    // read back as such.
    read(member(object, "n_a_a_u"), _nextAdAttributeUpgrade, Attribute::NotDrawn, Attribute::Life);
    read(member(object, "a_a_u_a"), _adAttributeUpgradeAllowed);

    // The gains are drawn together, so they are taken together or not at all.
    const auto stored = json::elements(member(object, "n_l_u"));
    // Filled apart from the profile, so that a failure at the third gain, say, does not leave the
    // first two in _nextLevelUpdate.
    LevelUpGains gains{};
    // This return and the one in the loop leave the whole method, so any further key has to be
    // read above them.
    if (stored.size() != gains.size()) return;
    for (std::size_t index = 0; index < gains.size(); ++index) {
        if (!read(stored[index], gains[index], 0, kLargestGain)) return;
    }
    _nextLevelUpdate = gains;
}

// The loops follow the profile's own dimensions, not those of the document, so surplus stored
// worlds, slots or rows are never looked at.
void CCProfile::readMaps(const rapidjson::Value& object) {
    for (int world = 0; world < kWorldCount; ++world) {
        const json::Value& records = element(member(object, "p_m_w"), world);
        // The bound is inclusive because the lock takes the last slot, after the levels, and is
        // checked against its own list of states.
        for (int slot = 0; slot <= kLockSlot; ++slot) {
            readRecord(element(records, slot), slot == kLockSlot ? kLock : kLevel, worldMapPoints[world][slot]);
        }
    }
    for (int row = 0; row < kCastleRows; ++row) {
        const json::Value& states = element(member(object, "c_m_e"), row);
        for (int point = 0; point < kCastlePointsPerRow; ++point) {
            // Castle points are checked by range alone and, unlike world map states, are not first
            // set to a fallback.
            read(element(states, point), castleMapPoints[row][point], PointType::CastleNotPassed,
                 PointType::CastleNext);
        }
    }
}

void CCProfile::readItems(const rapidjson::Value& array) {
    for (const json::Value& stored : json::elements(array)) {
        const ItemData stack = ItemData::create(stored);
        // Stacks without a type or with nothing in them are dropped. The entry that addItem
        // returns is then overwritten whole by the stored stack, quantity included.
        if (stack.getType() != ItemData::Items::None && stack.getQuantity() > 0) addItem(stack.getType()) = stack;
    }
}

void CCProfile::readFichas(const rapidjson::Value& array) {
    for (const json::Value& stored : json::elements(array)) {
        auto sheet = Ficha::create(stored);
        // Sheets whose type is Unset never reach the profile.
        if (sheet->getType() == Ficha::AvatarType::Unset) continue;
        // Has to happen before the hand-over below, since the sheet must not be used through this
        // variable once it has been moved.
        sheet->makeFitToFight();
        addAvatar(std::move(sheet));
    }
}
