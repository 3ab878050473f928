#pragma once

#include "Classes/core/Difficulty.h"
#include "Classes/core/Ficha.h"
#include "Classes/core/ItemData.h"
#include "Classes/core/JSONSerializable.h"
#include "Classes/core/PointType.h"
#include "Classes/core/Saturate.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Everything the game remembers about one player. Changes stay in memory until `saveProfile`.
class CCProfile final : public JSONSerializable {
public:
    /// How far a feature has been introduced to the player.
    enum class Status {
        Hidden = 0,
        Unlocked = 1,  ///< Waiting to be announced.
        Announced = 2, ///< Shown as new until its first use.
        Done = 3,
    };
    enum class Attribute { NotDrawn = -1, Attack = 0, Defense = 1, Critic = 2, Life = 3 };

    static constexpr int kWorldCount = 8;
    static constexpr int kLevelsPerWorld = 4;
    /// A world's lock follows its levels.
    static constexpr int kLockSlot = kLevelsPerWorld;
    static constexpr int kObjectivesPerLevel = 3;
    static constexpr int kCastleRows = 4;
    static constexpr int kCastlePointsPerRow = 3;

    /// What the next level-up adds to attack, defense, critic and life.
    using LevelUpGains = std::array<int, 4>;
    static constexpr LevelUpGains kGainsNotDrawn = {-1, -1, -1, -1};

    /// One point of the world map.
    struct LevelRecord {
        std::array<bool, kObjectivesPerLevel> objectives{};
        PointType state = PointType::Blocked;
    };

    /// The stored profile of that name, or a new one. Without a name it is a throw-away that is never stored.
    static std::shared_ptr<CCProfile> create(std::string name = {});
    /// False for an empty name, one with a comma, and one that the settings store uses for something else.
    static bool isStorableName(std::string_view name);

    // Storage
    const std::string& getProfileName() const { return _name; }
    void setProfileName(std::string name) { _name = std::move(name); }
    /// Stores and lists the profile, and makes it the default when there is none. Needs a storable name.
    void saveProfile() const;
    /// Takes the profile off the list. Its document stays in the store.
    void deleteProfile() const;
    void setAsDefault() const;
    void deserializeJSON(const rapidjson::Value& object) override;
    void serializeJSON(rapidjson::Value& object, rapidjson::Document& document) const override;

    // Progress
    /// By world, then by slot: the four levels and the lock.
    std::array<std::array<LevelRecord, kLevelsPerWorld + 1>, kWorldCount> worldMapPoints{};
    /// By row, then by fight.
    std::array<std::array<PointType, kCastlePointsPerRow>, kCastleRows> castleMapPoints{};

    int getWorldStars(int world) const;
    bool isInCastleMap() const { return _inCastleMap; }
    void setInCastleMap(bool inCastle) { _inCastleMap = inCastle; }
    /// Where the player's marker stands on the path of the current map.
    int getLastPositionIndex() const { return _lastPositionIndex; }
    void setLastPositionIndex(int index) { _lastPositionIndex = index; }
    Difficulty getDificulty() const { return _difficulty; }
    void setDificulty(Difficulty difficulty);
    /// Whether the introductory duel has been played.
    bool isTutorial() const { return _tutorial; }
    void setTutorial(bool played) { _tutorial = played; }
    bool isZiroruAvailable() const { return _ziroruAvailable; }
    void setZiroruAvailable(bool available) { _ziroruAvailable = available; }
    /// Starts both maps afresh. Characters, gold and items stay.
    void resetForPlayAgain();

    // Introduced features
    Status getCoinHud() const { return _coinHud; }
    void setCoinHud(Status status) { _coinHud = status; }
    Status getVersusOption() const { return _versusOption; }
    void setVersusOption(Status status) { _versusOption = status; }
    Status getShopOption() const { return _shopOption; }
    void setShopOption(Status status) { _shopOption = status; }
    Status getRestScreenOption() const { return _restScreenOption; }
    void setRestScreenOption(Status status) { _restScreenOption = status; }
    Status getMapPresentationStatus() const { return _mapPresentationStatus; }
    void setMapPresentationStatus(Status status) { _mapPresentationStatus = status; }
    Status getInventoryOptions() const { return _inventoryOption; }
    void setInventoryOption(Status status) { _inventoryOption = status; }
    Status getVersusTipOption() const { return _versusTipOption; }
    void setVersusTipOption(Status status) { _versusTipOption = status; }

    // Gold and score. Neither goes below 0 or wraps round.
    int getCoins() const { return _coins; }
    void setCoins(std::int64_t coins) { _coins = saturate(coins); }
    void addCoins(int change) { setCoins(std::int64_t{_coins} + change); }
    int getScore() const { return _score; }
    void setScore(std::int64_t score) { _score = saturate(score); }
    void addScore(int change) { setScore(std::int64_t{_score} + change); }

    // Characters: one sheet for each type, in the order they were won
    const std::vector<std::shared_ptr<Ficha>>& getFichas() const { return _fichas; }
    void setFichas(std::vector<std::shared_ptr<Ficha>> fichas) { _fichas = std::move(fichas); }
    /// Replaces the sheet of the same type, if there is one.
    void addAvatar(std::shared_ptr<Ficha> sheet);
    /// Null when the player does not own that character.
    std::shared_ptr<Ficha> getAvatar(Ficha::AvatarType type) const;
    /// The hero of the adventure, whom every profile owns.
    std::shared_ptr<Ficha> getActiveAvatar() const { return getAvatar(Ficha::AvatarType::Reradu); }

    // Items: one stack for each type held, in the order they were first got
    std::vector<ItemData>& getItems() { return _items; }
    const std::vector<ItemData>& getItems() const { return _items; }
    void setItems(std::vector<ItemData> items) { _items = std::move(items); }
    int getItemQuantity(ItemData::Items type) const;
    /// Adds one and answers its stack, which is valid until the inventory next changes.
    ItemData& addItem(ItemData::Items type);
    /// Takes one away, and the stack with its last. False when none is held.
    bool removeItem(ItemData::Items type);

    // Rewards drawn in advance, so that leaving and coming back does not draw them again
    LevelUpGains getNextLevelUpdate() const { return _nextLevelUpdate; }
    void setNextLevelUpdate(const LevelUpGains& gains) { _nextLevelUpdate = gains; }
    Attribute getNextAdAttributeUpgrade() const { return _nextAdAttributeUpgrade; }
    void setNextAdAttributeUpgrade(Attribute attribute) { _nextAdAttributeUpgrade = attribute; }
    bool isAdAttributeUpgradeAllowed() const { return _adAttributeUpgradeAllowed; }
    void setAdAttributeUpgradeAllowed(bool allowed) { _adAttributeUpgradeAllowed = allowed; }
    int getInterstitialCounter() const { return _interstitialCounter; }
    void setInterstitialCounter(int count) { _interstitialCounter = count; }

    // Identities; "" when there is none
    bool socialLinked = false; ///< A social account is linked to the profile.
    bool socialTick = false;   ///< That account counts as connected.

    const std::string& getFBName() const { return _fbName; }
    void setFBName(std::string name) { _fbName = std::move(name); }
    /// The login token lives in memory only.
    const std::string& getFBToken() const { return _fbToken; }
    void setFBToken(std::string token) { _fbToken = std::move(token); }
    /// The user id that the web service issued.
    const std::string& getServerSessionId() const { return _serverSessionId; }
    void setServerSessionId(std::string id) { _serverSessionId = std::move(id); }

    // Product ids that the store has reported and the game has not yet dealt with
    std::vector<std::string>& getPendingPurchases() { return _pendingPurchases; }
    std::vector<std::string>& getPendingCancellations() { return _pendingCancellations; }
    std::vector<std::string>& getPendingRefounds() { return _pendingRefunds; }

private:
    void readIdentities(const rapidjson::Value& object);
    void readFeatures(const rapidjson::Value& object);
    void readProgress(const rapidjson::Value& object);
    void readRewards(const rapidjson::Value& object);
    void readMaps(const rapidjson::Value& object);
    void readItems(const rapidjson::Value& array);
    void readFichas(const rapidjson::Value& array);

    std::string _name;
    std::string _fbName;
    std::string _fbToken;
    std::string _serverSessionId;

    bool _inCastleMap = false;
    int _lastPositionIndex = 0;
    Difficulty _difficulty = Difficulty::Easy;
    bool _tutorial = false;
    bool _ziroruAvailable = false;

    Status _coinHud = Status::Hidden;
    Status _versusOption = Status::Hidden;
    Status _shopOption = Status::Hidden;
    Status _restScreenOption = Status::Hidden;
    Status _mapPresentationStatus = Status::Unlocked;
    Status _inventoryOption = Status::Hidden;
    Status _versusTipOption = Status::Hidden;

    int _coins = 0;
    int _score = 0;
    std::vector<std::shared_ptr<Ficha>> _fichas;
    std::vector<ItemData> _items;

    LevelUpGains _nextLevelUpdate = kGainsNotDrawn;
    Attribute _nextAdAttributeUpgrade = Attribute::NotDrawn;
    bool _adAttributeUpgradeAllowed = false;
    int _interstitialCounter = 0;

    std::vector<std::string> _pendingPurchases;
    std::vector<std::string> _pendingCancellations;
    std::vector<std::string> _pendingRefunds;
};
