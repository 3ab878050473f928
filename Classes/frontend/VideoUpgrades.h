#pragma once

#include "Classes/frontend/Growth.h"

class ProfileTabEditor;

/// The character editor's two rewards for a video. Each offer opens with its question, over the editor's screen.
namespace videoUpgrades {

void offerAttribute(ProfileTabEditor& editor, growth::Attribute attribute);
/// One duel at the next level, for the spell at that place in the sheet's list.
void offerTrial(ProfileTabEditor& editor, std::size_t spell);

std::string trialTitle(const MagicAttack& spell);

} // namespace videoUpgrades
