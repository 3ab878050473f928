/*
 * Looks up an objective's icon and text in one table indexed by its type, and fills the quantity
 * into the translated text for display.
 */
#include "Classes/core/AchievmentData.h"

#include "Classes/core/Text.h"

namespace {

struct ObjectiveLook {
    const char* icon = "";
    const char* text = "";
};

// The rows must stay in the order of the `AchievmentType` values, since the value is the index.
// The texts are only translated when asked for, so the table can be constant.
constexpr ObjectiveLook kLooks[] = {
    {"icono_rayos_x.png", translatable("Use one X-Ray Glasses.")},
    {"icono_reloj_parar_tiempo.png", translatable("Use one Time-Stop Clock.")},
    {"icono_granada.png", translatable("Use one Bomb.")},
    {"icono_pocima_baja.png", translatable("Use one life potion.")},
    {"icono_pocima_baja.png", translatable("DON'T use life potions.")},
    {"icono_rayos_x.png", translatable("DON'T use X-Ray Glasses.")},
    {"icono_reloj_parar_tiempo.png", translatable("DON'T use Time-Stop Clocks.")},
    {"icono_granada.png", translatable("DON'T use Bombs.")},
    {"boton_inventario.png", translatable("DON'T use any item.")},
    {"logro_reloj.png", translatable("End with at least %d:%02d.")},
    {"logro_moneda.png", translatable("Earn more than %d gold coins.")},
    {"logros_vida.png", translatable("End with more than %d points of life.")},
    {"logros_trampa.png", translatable("DON'T activate any trap box.")},
};

ObjectiveLook lookOf(AchievmentType type) {
    // A negative type becomes a huge index, so the one comparison below catches it too.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kLooks) ? kLooks[index] : ObjectiveLook{};
}

} // namespace

AchievmentData AchievmentData::create(AchievmentType type, int quantity, AchievmentStatus status) {
    AchievmentData objective;
    objective._type = type;
    objective._quantity = quantity;
    objective._status = status;
    return objective;
}

std::string AchievmentData::getDescription() const {
    const std::string text = getAchievmentText(_type);
    // Only the time text takes two numbers: 95 seconds fill it with 1 and 35.
    return _type == AchievmentType::TimeLeft ? format(text, getMinutes(), getSeconds()) : format(text, _quantity);
}

std::string AchievmentData::getAchievmentText(AchievmentType type) {
    return translate(lookOf(type).text);
}

std::string AchievmentData::getIconName(AchievmentType type) {
    return lookOf(type).icon;
}

bool AchievmentData::forbidsAnItem(AchievmentType type) {
    // Relies on the five item bans having neighbouring values, 4 to 8. `NoTraps` is 12 and stays
    // outside, as it bans no item.
    return type >= AchievmentType::NoLifePotions && type <= AchievmentType::NoItems;
}
