#pragma once

#include <string>

enum class AchievmentType {
    UseXRay = 0,
    UseTimeStop = 1,
    UseBomb = 2,
    UseLifePotion = 3,
    NoLifePotions = 4,
    NoXRay = 5,
    NoTimeStop = 6,
    NoBombs = 7,
    NoItems = 8,
    TimeLeft = 9,    ///< The quantity is seconds.
    GoldEarned = 10, ///< The quantity is gold coins.
    LifeLeft = 11,   ///< The quantity is life points.
    NoTraps = 12,
};

enum class AchievmentStatus { NotMet = 0, MetBefore = 1, MetNow = 2 };

/// One of a level's three objectives; each one met is a star. A plain value.
class AchievmentData {
public:
    static AchievmentData create(AchievmentType type, AchievmentStatus status) { return create(type, 0, status); }
    static AchievmentData create(AchievmentType type, int quantity, AchievmentStatus status);

    AchievmentType getAchievmentType() const { return _type; }
    void setAchievmentType(AchievmentType type) { _type = type; }
    int getQuantity() const { return _quantity; }
    void setQuantity(int quantity) { _quantity = quantity; }
    AchievmentStatus getCompleted() const { return _status; }
    void setCompleted(AchievmentStatus status) { _status = status; }

    // The quantity as a time on the clock
    int getMinutes() const { return _quantity / 60; }
    int getSeconds() const { return _quantity % 60; }

    /// What the player is asked to do, translated and with the quantity filled in.
    std::string getDescription() const;

    // The catalogue. An unknown type answers "" or false.
    /// The translated text, its placeholders still open.
    static std::string getAchievmentText(AchievmentType type);
    static std::string getIconName(AchievmentType type);
    /// Whether the icon is shown crossed out.
    static bool forbidsAnItem(AchievmentType type);

private:
    AchievmentType _type = AchievmentType::UseXRay;
    int _quantity = 0;
    AchievmentStatus _status = AchievmentStatus::NotMet;
};
