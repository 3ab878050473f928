/*
 * Lets a player make, rename or delete a profile and choose its difficulty, with the mode deciding
 * which controls the window gets. Touches on the name or on a difficulty line only change the name
 * field and the selector; nothing reaches _profile before OK. The button commands pass through
 * doAction to save, which checks the name, locks the window with _confirmed and takes the route of
 * the mode. A new profile first waits for the web service, and closeWhenDone joins that wait with
 * a shortest showing time.
 */
#include "Classes/frontend/CCProfileEditor.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Text.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/Labels.h"
#include "Classes/ui/PopUpDialog.h"
#include "engine/action/Actions.h"
#include "engine/text/BitmapLabel.h"

#include <algorithm>
#include <ranges>

using namespace engine;

namespace {

enum class Command { Delete = 12, DeleteConfirmed = 25, Ok = 26, ErrorRead = 27 };
enum class Tag { Question = 3, Wait = 4 };
constexpr int kDialogZ = 1;

constexpr int kLongestName = 15;
constexpr Color kNameColor{184, 134, 80};
constexpr Color kEasiestColor{149, 193, 30};
constexpr Color kHardestColor{227, 5, 19};
constexpr float kLineScale = 0.65f;
/// The chosen line breathes to this much of its size at rest.
constexpr float kChosenLineGrowth = 0.69f / kLineScale;
/// What the lines keep clear of the window's frame on either side.
constexpr float kLineMargin = 16;
constexpr float kClosingDelay = 1;

/// By difficulty.
constexpr const char* kMottos[kDifficultyCount] = {
    translatable("NO STRESS"),      translatable("I LOVE AMNESIA"), translatable("HEY, WHERE IS MY CAR"),
    translatable("YEAH, I'M GOOD"), translatable("SUPER MEMORY"),   translatable("MASTER OF MEMORY"),
};

std::string titleOf(CCProfileEditor::Mode mode) {
    if (mode == CCProfileEditor::Mode::DifficultyOnly) return translate("DIFFICULTY");
    return mode == CCProfileEditor::Mode::NewProfile ? translate("NEW PROFILE") : translate("EDIT PROFILE");
}

bool isStored(const std::string& name) {
    return std::ranges::count(CCSharedProfile::loadProfileList(), name) > 0;
}

/// Why a name that another profile has, or that cannot be stored, is refused.
std::string refusalOf(std::string_view name, bool taken) {
    if (taken) return translate("That profile name already exist, please choose another one.");
    // The list of profiles keeps its names apart with commas.
    const bool hasComma = name.find(',') != name.npos;
    if (hasComma) return translate("That name cannot be used, please choose another one without commas.");
    // Every other name that cannot be stored is one of the game's own settings.
    return translate("The game keeps that name for its own settings, please choose another one.");
}

} // namespace

CCProfileEditor* CCProfileEditor::create(const std::string& name, CCProfileEditorListener* listener) {
    return make<CCProfileEditor>(name.empty() ? Mode::NewProfile : Mode::EditProfile, name, listener);
}

// No listener is needed here, because save asks for one only in the modes that can change the
// name.
CCProfileEditor* CCProfileEditor::createForDifficulty(const std::string& name) {
    return make<CCProfileEditor>(Mode::DifficultyOnly, name, nullptr);
}

// Building

CCProfileEditor::CCProfileEditor(Mode mode, const std::string& name, CCProfileEditorListener* listener)
    : PopupWindow(titleOf(mode), PopupWindowMoldel::CancelOk),
      _mode(mode),
      _profile(CCProfile::create(name)),
      _listener(listener) {
    getSecondButton()->setCommandId(Command::Ok);
    createNameField();

    // The window stacks its content from the bottom up.
    if (mode == Mode::EditProfile) addDeleteButton();
    // The lines come before the selector, whose listener is this window: pointSelectorValueChanged
    // goes through every entry of _lines and would meet null pointers if a value were reported
    // earlier.
    addDifficultyLines();
    addSelector();
    if (mode != Mode::DifficultyOnly) addNode(_nameField, false);
}

// Runs in every mode, even where the field is never put into the window, because storeChoices
// reads the profile's name back from it. The Ref keeps such an unshown field alive.
void CCProfileEditor::createNameField() {
    _nameField = EditBox::create({getPanel()->getWidth() - 24, 40}, "background_editor_perfil.png",
                                 {.font = labels::kUsualFont, .size = 20});
    _nameField->setCapitals(EditBox::Capitals::Words);
    _nameField->setFontColor(kNameColor);
    _nameField->setPlaceholder(translate("Write your name"));
    _nameField->setMaxLength(kLongestName);
    _nameField->setDelegate(this);
    _nameField->setText(_profile->getProfileName());
    // The platform's text dialog does the editing.
    _nameField->setTouchEnabled(false);
}

void CCProfileEditor::addDeleteButton() {
    addNode(buttons::brown(Command::Delete, translate("DELETE PROFILE"), this));
}

void CCProfileEditor::addDifficultyLines() {
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        const std::string text =
            format("%s - %s", translate(kDifficultyNames[difficulty]), translate(kMottos[difficulty]));
        _lines[difficulty] = BitmapLabel::create(text, "ventanas.fnt");
    }
    // The lines stand in one column in the middle of the window. Even while it breathes, the widest keeps clear of
    // the frame; a language with longer mottos gets smaller lines.
    const float widest = std::ranges::max(_lines | std::views::transform(&Node::getWidth));
    const float room = getPanel()->getWidth() - 2 * kLineMargin;
    // The growth is counted in, so the limit holds at the widest moment. With a panel of 300 the
    // room is 268; a widest line of 400 would breathe up to about 425, so the scale becomes 268 /
    // 425, about 0.63 instead of 0.65.
    _lineScale = std::min(kLineScale, room / (widest * kChosenLineGrowth));
    const float indent = (getPanel()->getWidth() - widest * _lineScale) / 2;
    // The window fills from the bottom, so counting down puts the hardest line lowest and the
    // easiest on top.
    for (int difficulty = kDifficultyCount - 1; difficulty >= 0; --difficulty) {
        Node* line = _lines[difficulty];
        line->setScale(_lineScale);
        addNode(line, false);
        line->setX(indent + line->getBoundingBox().width / 2);
    }
}

void CCProfileEditor::addSelector() {
    _selector =
        CCPointsSelector::create(translate("DIFICULTY"), kDifficultyCount, kEasiestColor, kHardestColor, true, this);
    _selector->setValue(static_cast<int>(_profile->getDificulty()));
    addNode(_selector, false);
    _selector->setX(getPanel()->getWidth() / 4 + 12);
}

// Editing

bool CCProfileEditor::onTouchBegan(const Touch& touch) {
    if (_confirmed) return PopupWindow::onTouchBegan(touch);

    if (_mode != Mode::DifficultyOnly && StaticUtils::isBeenTouched(_nameField, touch, 4)) {
        StaticCrossPlatform::showEditor(StaticCrossPlatform::kPlainText, kLongestName, titleOf(_mode),
                                        translate("Write your name"),
                                        _mode == Mode::EditProfile ? _nameField->getText() : "", this);
        return true;
    }
    const auto* line =
        std::ranges::find_if(_lines, [&](Node* each) { return StaticUtils::isBeenTouched(each, touch, 0, false); });
    if (line == _lines.end()) return PopupWindow::onTouchBegan(touch);
    _selector->setValue(static_cast<int>(line - _lines.begin()));
    return true;
}

void CCProfileEditor::pointSelectorValueChanged(int value) {
    // A line stopped in mid-breath would keep that size, so every line is set back before the
    // chosen one starts. The value indexes _lines directly and has to lie from 0 to
    // kDifficultyCount - 1.
    for (Node* line : _lines) {
        line->stopAllActions();
        line->setScale(_lineScale);
    }
    _lines[value]->run(forever(sequence(scaleTo(0.5f, _lineScale * kChosenLineGrowth), scaleTo(0.3f, _lineScale))));
}

void CCProfileEditor::editorListenerResult(int, int, const std::string& text) {
    if (text.empty()) return;
    after(0.1f, [this, text] {
        // OK may have been accepted during the delay. For a new profile storeChoices reads the
        // field only after the web service answers, so a late text would store a name that
        // acceptName never saw.
        if (_confirmed) return;
        _nameField->setText(text);
        editBoxEditingDidBegin();
    });
}

void CCProfileEditor::fbName(const std::string& name) {
    if (_nameField->getText().empty()) _nameField->setText(name);
}

void CCProfileEditor::editBoxEditingDidBegin() {
    _nameField->setColor(kWhite);
    _nameField->setFontColor(kNameColor);
}

void CCProfileEditor::editBoxReturn() {
    after(0.05f, [this] { doAction(getSecondButton()); });
}

void CCProfileEditor::doAction(SpriteButton* button) {
    // These commands are obeyed only while the window is open and nothing has been accepted, so a
    // second OK cannot save twice and a second confirmation cannot delete twice. The base window
    // still gets every button.
    if (!_confirmed && !isDismissed()) {
        if (button->getCommandId() == Command::Ok) save();
        if (button->getCommandId() == Command::Delete) askBeforeDeleting();
        if (button->getCommandId() == Command::DeleteConfirmed) deleteProfile();
    }
    PopupWindow::doAction(button);
}

// Storing

void CCProfileEditor::save() {
    // Without a listener save does nothing in the two modes with a name. saveChanges relies on
    // this when it uses _listener unchecked.
    if (_mode != Mode::DifficultyOnly && !(_listener && acceptName(_nameField->getText()))) return;
    _confirmed = true;
    switch (_mode) {
        case Mode::NewProfile: requestUserId(); break;
        case Mode::EditProfile: saveChanges(); break;
        case Mode::DifficultyOnly: saveDifficulty(); break;
    }
    // The timer and the web service's answer may come in either order; each calls closeWhenDone,
    // and the later one closes the window.
    after(kClosingDelay, [this] {
        _shownLongEnough = true;
        closeWhenDone();
    });
}

/// Tells the player when it does not.
bool CCProfileEditor::acceptName(const std::string& name) {
    if (name.empty()) {
        _nameField->setColor(kRed);
        return false;
    }
    // An edited profile finds its own name in the stored list, so keeping that name must not count
    // as taken.
    const bool taken = name != _profile->getProfileName() && isStored(name);
    if (!taken && CCProfile::isStorableName(name)) return true;

    addChild(PopUpDialog::create(translate("Error"), refusalOf(name, taken), Command::ErrorRead), kDialogZ,
             Tag::Question);
    _nameField->setFontColor(kRed);
    return false;
}

void CCProfileEditor::storeChoices() {
    _profile->setProfileName(_nameField->getText());
    _profile->setDificulty(static_cast<Difficulty>(_selector->getValue()));
    _profile->saveProfile();
}

void CCProfileEditor::saveDifficulty() {
    storeChoices();
    // The session profile is reached separately from _profile, so it is told the new difficulty as
    // well; without a session this step is skipped.
    if (const auto playing = CCSharedProfile::getSessionProfile()) playing->setDificulty(_profile->getDificulty());
}

void CCProfileEditor::saveChanges() {
    // The new name is stored before the old one goes, so that no moment finds the profile under neither.
    const auto before = CCProfile::create(_profile->getProfileName());
    storeChoices();
    // Renaming Red to Blue stores Blue and then deletes Red. With the name unchanged the delete
    // has to be skipped, because it would remove what storeChoices has just saved.
    if (before->getProfileName() != _profile->getProfileName()) before->deleteProfile();
    _listener->profileModified(_profile);
}

void CCProfileEditor::requestUserId() {
    // Set before the request goes out, so that however soon the answer comes, HTTPResult is the
    // last to write it.
    _requestPending = true;
    ServerControl::create(ServerControl::ServerRequest::UserId, this, _nameField->getText());
    addChild(PopUpDialog::create(translate("WAIT"), translate("Creating profile..."), PopupCommand::None), kDialogZ,
             Tag::Wait)
        ->setAsWaitWindow();
}

// The profile is made whatever the web service says; it only goes without a user id.
void CCProfileEditor::HTTPResult(ServerControl::ServerRequest, const ServerAnswer* answer) {
    _requestPending = false;
    if (isDismissed()) return;
    // The id goes in before storeChoices, whose save is the only one on this route.
    if (answer && answer->isOk()) _profile->setServerSessionId(answer->getString("id").value_or(""));
    storeChoices();
    if (_listener) _listener->profileCreated(_profile);
    closeWhenDone();
}

void CCProfileEditor::closeWhenDone() {
    if (_shownLongEnough && !_requestPending) dismiss();
}

void CCProfileEditor::askBeforeDeleting() {
    const std::string warning = translate(
        "All gold bought by this profile will be lost and cannot be recovered. Do you really want to delete this "
        "game?");
    // The dialog reports back to this window, so a yes arrives in doAction as DeleteConfirmed;
    // nothing is deleted here.
    addChild(PopUpDialog::create(translate("Delete"), warning, Command::DeleteConfirmed, this, true), kDialogZ,
             Tag::Question);
}

void CCProfileEditor::deleteProfile() {
    dismiss();
    _profile->deleteProfile();
    if (_listener) _listener->profileDeleted(_profile);
}
