#pragma once

/// What the buttons on the character editor's tabs and panels carry.
enum class EditorCommand {
    GoToShop = 10,
    AddPowerPoints = 11,
    PreviewLevel = 12,
    ClosePanel = 13,
    BuyItem = 14,
    BuyLevel = 15,
    PreviewSpellLevel = 16,
    LearnSpell = 17,
    TestSpell = 18,
    BackToSpell = 19,
    EquipSpell = 20,
    CloseLevelPanel = 21,
    OnePointMore = 22,
    OnePointLess = 23,
    BuyPowerPoints = 24,
    ClosePowerPointPanel = 25,
    AddMissingPoints = 26,
};
