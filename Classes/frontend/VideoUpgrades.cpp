/*
 * Puts together the texts and the reward of the two video offers and shows them above the editor.
 * Nothing on the sheet changes here: the reward is a callback into the editor, handed to the offer
 * through ask. The shared tag keeps it to one offer at a time.
 */
#include "Classes/frontend/VideoUpgrades.h"

#include "Classes/core/Text.h"
#include "Classes/frontend/ProfileTabEditor.h"
#include "Classes/ui/VideoOffer.h"

using namespace engine;
using Zone = Advertising::AdvertisingZone;

namespace videoUpgrades {
namespace {

constexpr int kOfferZ = 200;
constexpr int kOfferTag = 200;

void ask(ProfileTabEditor& editor, Zone zone, VideoOffer::Texts texts, std::function<void(ProfileTabEditor&)> grant) {
    // The offer hangs on the editor's parent and can outlive the editor, so it holds a weak
    // reference and grants nothing once the editor is gone.
    auto* offer = VideoOffer::create(zone, std::move(texts), [owner = Weak(&editor), grant = std::move(grant)] {
        if (owner) grant(*owner);
    });
    editor.getParent()->removeChildByTag(kOfferTag);
    editor.getParent()->addChild(offer, kOfferZ, kOfferTag)->ask();
}

/// The player counts levels from 1.
int shownNextLevel(const MagicAttack& spell) {
    // A stored level of 0 is shown as 1, so the one after it is shown as 2.
    return spell.getLevel() + 2;
}

} // namespace

void offerAttribute(ProfileTabEditor& editor, growth::Attribute attribute) {
    const std::string title =
        format("%s +%d", growth::nameOf(attribute), growth::kBaseGains[growth::indexOf(attribute)]);
    ask(editor, Zone::AttributeUpgrade,
        {
            .title = title,
            .question = format(translate("Do you want to see an ad to get %s?"), title),
            .leftEarly = format(translate("You have to see the whole ad to get %s."), title),
            .reward = format(translate("You got %s."), title),
        },
        [attribute](ProfileTabEditor& owner) { owner.makeAdAttributeUpgrade(attribute); });
}

void offerTrial(ProfileTabEditor& editor, std::size_t spell) {
    const MagicAttack& offered = editor.getSheet().getCombatSpells()[spell];
    // Each pattern, translated ones included, needs the name's placeholder first and the level's
    // second.
    const auto fill = [&](const std::string& pattern) {
        return format(pattern, MagicAttack::getSpellName(offered.getType()), shownNextLevel(offered));
    };
    // The texts are finished strings by now, and the reward keeps the spell's place in the list,
    // so nothing in the offer refers to this function's locals.
    ask(editor, Zone::SpellTrial,
        {
            .title = trialTitle(offered),
            .question = fill(translate("Do you want to see an ad to have %s level %d test for the next combat?")),
            .leftEarly = fill(translate("You have to see the whole ad to get %s level %d.")),
            .reward = fill(translate("You have %s level %d for the next combat.")),
        },
        [spell](ProfileTabEditor& owner) { owner.testSpell(spell); });
}

std::string trialTitle(const MagicAttack& spell) {
    return format(translate("TEST LEVEL %d"), shownNextLevel(spell));
}

} // namespace videoUpgrades
