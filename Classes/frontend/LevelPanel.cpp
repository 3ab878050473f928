/*
 * Previews the next level: attributes with their base gains, power points and price, laid out
 * downwards, each part placed from the one above. Buying is left to the editor, which gets the
 * request without any check of the gold here. A change of the sheet opens a new panel in place of
 * updating the old texts.
 */
#include "Classes/frontend/LevelPanel.h"

#include "Classes/core/Text.h"
#include "Classes/frontend/AttributeBoxes.h"
#include "Classes/frontend/EditorLook.h"
#include "Classes/frontend/ProfileTabEditor.h"
#include "Classes/frontend/ValueBox.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/Labels.h"

using namespace engine;

namespace {

constexpr float kDrop = 30;
constexpr float kTitleSize = 16;

} // namespace

LevelPanel::LevelPanel(ProfileTabEditor& editor) : EditorPanel(editor, kDrop) {
    const Ficha& sheet = editor.getSheet();
    // A sheet at level 4 gives the title "LEVEL 5".
    Node* title = labels::shadowed(format("%s %d", translate("LEVEL"), sheet.getLevel() + 1), kTitleSize);
    addHeader(title, kTitleSize);

    const AttributeBoxes attributes(*getBody(), sheet, {0, title->getY() - title->getHeight() - 23},
                                    AttributeBoxes::Reading::WithBaseGain);
    // Life is taken as the lowest box, and the lines below start from its bottom edge.
    const Rect lastBox = attributes.getBox(growth::Attribute::Life)->getBoundingBox();

    // The sum is left open: 12 points read as "12 + 8".
    const std::string points =
        format("%s: %d + %d", translate("POWER POINTS"), sheet.getPendingMagicPoints(), growth::kPowerPointsPerLevel);
    const float pointsY = addLine(points, editorLook::powerPointIcon(), 4, lastBox.y - 16);
    addLine(format("%s: %d", translate("PRICE"), growth::getNextLevelPrize(sheet)), editorLook::coinIcon(),
            editorLook::kGap, pointsY - kSpacing);

    auto* close = buttons::blue(EditorCommand::CloseLevelPanel, translate("CLOSE"), this);
    // The height follows from the parts, so the button has to exist by now. Boxes of 30, a title
    // of 20 and a button of 40 give 120 + 20 + 40 + 38 = 218.
    setHeight((lastBox.height + 10) * 3 + title->getHeight() + close->getHeight() + 38);
    addButtons(close, buttons::blue(EditorCommand::BuyLevel, translate("BUY NEXT UP"), this));
}

// `top` is the upper edge of the text: with -100 and a label 16 high, the row's middle lies at
// -108.
float LevelPanel::addLine(std::string_view text, Node* icon, float gap, float top) {
    Node* label = getBody()->addChild(labels::shadowed(text, 14));
    editorLook::arrangeRow({label, getBody()->addChild(icon)}, {0, top - label->getHeight() / 2}, gap);
    return label->getY();
}

void LevelPanel::sheetChanged() {
    getEditor().openPanel(create(getEditor()));
}

void LevelPanel::doAction(SpriteButton* button) {
    if (button->getCommandId() == EditorCommand::BuyLevel) return getEditor().buyNextLevel();
    getEditor().closePanel();
}
