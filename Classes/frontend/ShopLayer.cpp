/*
 * Runs a shop screen where a scrolling table of shelves sells items for the coins in the session
 * profile. Rows, item types and speech topics are tied together: a row is its type less one, and
 * the type is also the topic of the item's description. Purchases arrive through doAction and
 * questions through cellTouched or touchBegan, and both speak through the shopkeeper. The first
 * visit locks the table until the shopkeeper's talk ends, then hands out samples. On other visits
 * a video may set _discount, which priceOf reads afresh on each call.
 */
#include "Classes/frontend/ShopLayer.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/Text.h"
#include "Classes/frontend/DiscountSign.h"
#include "Classes/frontend/ShopTableItem.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/CCCoinControl.h"
#include "Classes/ui/Labels.h"
#include "Classes/ui/VideoOffer.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

using Items = ItemData::Items;

enum class Z { Wall = 0, Table = 1, Stall = 2, Signs = 3, BackButton = 10, Gold = 12, Dialogs = 200 };
// Tags for the delays that may be replaced before they run out, so that stopping one leaves the
// other running.
enum class Timer { Speech = 1, Scrolling = 2 };

constexpr auto kZone = Advertising::AdvertisingZone::ShopDiscount;
constexpr int kDiscountPercent = 20;
// A shelf is 76 high, so little more than three show at once, and findShelf may have no cell for a
// row out of view.
constexpr Size kTableSize{ShopTableItem::kSize.width, 254};
constexpr float kLegendTouchMargin = 5;
constexpr Items kSamples[] = {Items::Bomb, Items::TimeStopClock, Items::XRay, Items::SmallHealthPotion,
                              Items::MoreTimePotion};

std::shared_ptr<CCProfile> profile() {
    return CCSharedProfile::getSessionProfile();
}

// Item numbers start at 1 and rows at 0, so row 0 holds item 1. findShelf takes the same step
// backwards, and the two must change together.
Items itemInRow(int row) {
    return static_cast<Items>(row + 1);
}

} // namespace

Scene* ShopLayer::scene(ShopListener* listener) {
    return Scene::with(make<ShopLayer>(listener));
}

ShopLayer::ShopLayer(ShopListener* listener)
    : _sheets(pictures().loadSheets({"tienda_items.plist", "items.plist"})),
      _listener(listener),
      _firstVisit(profile()->getShopOption() == CCProfile::Status::Announced),
      _gold(addChild(CCCoinControl::create(profile()->getCoins(), true), Z::Gold)),
      _shopkeeper(CCAgente::create(this)),
      _touches(listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); }})),
      _keys(listenToBackKey([this] { myKeyBackClicked(); })) {
    _gold->setAnchor(anchor::kLeft);
    addChild(Sprite::create("fondo_tienda.png", getCentre()), Z::Wall);
    _table = addChild(TableView::create(*this, kTableSize), Z::Table);
    _table->setPosition({getWidth() / 2 - 120, _gold->getY() - _gold->getHeight() / 2 - 319});
    addChild(Sprite::create("frontal_tienda.png", getCentre()), Z::Stall);
    addChild(_shopkeeper, Z::Stall)->setPosition({0, _shopkeeper->getHeight() / 2 - 10});
    addModeBoard();
    auto* back = addChild(buttons::backInCorner(this), Z::BackButton);
    _shopkeeper->keepTextLeftOf(back->getX() - back->getWidth() / 2);

    greet();
    // On a first visit the table stays deaf until agentsEndsDialog wakes it, so nothing can be
    // bought or asked about during the greeting. The discount is not offered on that visit either.
    _table->setTouchEnabled(!_firstVisit);
    if (!_firstVisit && Advertising::isVideoAvailable(kZone)) showDiscount();
}

void ShopLayer::onEnter() {
    SoundUtils::startBackgroundMusic(BackgroundMusic::Shop, this);
}

void ShopLayer::addModeBoard() {
    auto* board = addChild(Sprite::create("tabla_av_vs.png"), Z::Signs);
    board->place(anchor::kTopLeft, {4, getHeight() - 42});
    const auto addLegend = [&](float y, const char* picture, const char* mode, Topic topic, const char* explanation) {
        auto* badge = board->addChild(Sprite::create(picture));
        badge->place(anchor::kLeft, {12, y});
        auto* label = board->addChild(labels::plain(translate(mode), 14, StaticUtils::popupHeaderFontName()));
        label->setColor(kBlack);
        label->place(anchor::kLeft, {badge->getBoundingBox().right() + 4, y});
        // The explanation is kept untranslated here, and touchBegan translates it when a legend is
        // touched.
        _legends.push_back({badge, label, topic, explanation});
    };
    addLegend(board->getHeight() * 2 / 3, "item_tipo_aventura.png", translatable("Adventure"), Topic::Adventure,
              translatable("Means that the object can be used in adventure mode."));
    addLegend(board->getHeight() / 3, "item_tipo_versus.png", translatable("Versus"), Topic::Versus,
              translatable("Means that the object can be used in versus mode."));
}

// The table has heard the touch already. What the shop lets through goes on to the shelves' buttons.
bool ShopLayer::touchBegan(const Touch& touch) {
    // During the first visit a touch serves only to move the shopkeeper's talk along, and is
    // claimed here so that it goes no further.
    if (_firstVisit) {
        _shopkeeper->doNext();
        return true;
    }
    for (const auto& [badge, label, topic, explanation] : _legends) {
        const auto isTouched = [&](Node* node) { return StaticUtils::isBeenTouched(node, touch, kLegendTouchMargin); };
        if (!isTouched(badge) && !isTouched(label)) continue;
        answer(translate(explanation), topic);
        return true;
    }
    // Claims what falls outside the table. Otherwise the button of a shelf that has scrolled
    // partly out of view could be pressed where it no longer shows.
    return !_table->contains(touch.location);
}

void ShopLayer::sphereCallBack(SphereButton*) {
    if (_firstVisit) {
        _shopkeeper->doNext();
    } else {
        myKeyBackClicked();
    }
}

void ShopLayer::myKeyBackClicked() {
    // Without this check, a second press while the scene is changing would pop the scene beneath
    // the shop as well.
    if (!director().isChangingScene()) director().popScene();
}

// The shopkeeper

void ShopLayer::greet() {
    std::vector texts = {
        format(translate("Hello %s, Welcome to Dovuzezu’s shop of wonders."), profile()->getProfileName())};
    if (_firstVisit) texts.push_back(translate("Being the first time here, try some free samples."));
    _shopkeeper->setMostrarAvanza(false);
    _shopkeeper->setTextArray(texts);
    after(1, [this] { _shopkeeper->appear(); });
    // The tag lets sayText cancel this page turn when the player asks about something before the
    // greeting has begun.
    after(
        1.9f, [this] { _shopkeeper->nextText(); }, Timer::Speech);
}

void ShopLayer::sayText(const std::string& text, Id topic) {
    _shopkeeper->setTextArray({text}, topic.value());
    // This has to be read before showTextArea changes it. An open text area needs only a tenth of
    // a second, while a closed one gets a full second to appear.
    const float wait = _shopkeeper->isTextAreaShowed() ? 0.1f : 1;
    _shopkeeper->showTextArea(true);
    // A second turn of the page would find nothing left to say.
    stopActionByTag(Timer::Speech);
    after(
        wait, [this] { _shopkeeper->nextText(); }, Timer::Speech);
}

void ShopLayer::answer(const std::string& text, Id topic) {
    SoundUtils::playEffect(SoundEffect::ButtonClick);
    // Asking again about the current topic only makes the shopkeeper talk, so the text on show is
    // not started over.
    if (topic == _shopkeeper->getTextArrayRef()) {
        _shopkeeper->talk();
    } else {
        sayText(text, topic);
    }
}

void ShopLayer::agentsEndsDialog() {
    // The exchange clears the flag as it is read, so the samples are handed out once even though
    // later dialogs end here too.
    if (std::exchange(_firstVisit, false)) {
        profile()->setShopOption(CCProfile::Status::Done);
        for (const Items sample : kSamples) addItemToUser(sample);
        profile()->saveProfile();
        _table->setTouchEnabled(true);
    }
    sayText(translate("Touch any item to ask for it."), Topic::Invitation);
}

// The shelves

Size ShopLayer::rowSize() const {
    return ShopTableItem::kSize;
}

TableCell* ShopLayer::cellForRow(int row, TableCell* recycled) {
    // Each cell of this table is made here as a ShopTableItem, which is what makes the cast valid.
    auto* shelf = recycled ? static_cast<ShopTableItem*>(recycled) : ShopTableItem::create();
    const Items type = itemInRow(row);
    shelf->stock(type, priceOf(type), profile()->getItemQuantity(type), this);
    return shelf;
}

void ShopLayer::cellTouched(TableCell& cell, const Touch& touch) {
    const Items type = itemInRow(cell.getRow());
    // A touch on the button reaches the table as well, and without this test a purchase would also
    // set off the item's description.
    if (!findShelf(type)->isButtonUnder(touch)) answer(ItemData::getItemDovuZezuDesc(type), type);
}

// Each movement restarts the wait, so purchases open again only after 0.2 seconds without
// scrolling.
void ShopLayer::tableScrolled(TableView&) {
    _shelvesAtRest = false;
    stopActionByTag(Timer::Scrolling);
    after(
        0.2f, [this] { starListenPurchases(); }, Timer::Scrolling);
}

// A button travels with the finger that drags it, and must not count as pressed when that finger rests and lifts.
void ShopLayer::starListenPurchases() {
    // A finger may hold the table still for longer than the wait. Going back through tableScrolled
    // starts another 0.2 seconds, and so on until the finger lifts.
    if (_table->isDragging()) return tableScrolled(*_table);
    _shelvesAtRest = true;
}

ShopTableItem* ShopLayer::findShelf(Items type) const {
    return static_cast<ShopTableItem*>(_table->getCell(static_cast<int>(type) - 1));
}

// Selling

int ShopLayer::priceOf(Items type) const {
    // The division drops the fraction of the saving, so the price never falls by more than the
    // percentage. At 20 percent, a price of 12 saves 240 / 100 = 2 and becomes 10, while a price
    // of 4 saves 0 and stays 4.
    const int price = ItemData::getItemPrize(type);
    return price - price * _discount / 100;
}

void ShopLayer::doAction(SpriteButton* button) {
    if (!_shelvesAtRest || !_shopkeeper->isPrepared()) return;
    const auto type = button->getCommandId().as<Items>();
    // Having exactly the price is enough. With less, the gold display shows the refusal and
    // nothing is changed or saved.
    if (profile()->getCoins() < priceOf(type)) return _gold->makeNotEnoughAnimation();

    // Several purchases in a row are thanked once, as long as the thanks are still the current
    // topic.
    if (Id(Topic::Thanks) != _shopkeeper->getTextArrayRef()) sayText(translate("Thank you."), Topic::Thanks);
    _gold->useCoins(priceOf(type));
    addItemToUser(type);
    // The save comes before the listener is told, which is the order ShopListener promises.
    profile()->saveProfile();
    if (_listener) _listener->itemPurchased();
}

void ShopLayer::addItemToUser(Items type) {
    const int held = profile()->addItem(type).getQuantity();
    // A shelf out of view needs no update, since cellForRow reads the quantity from the profile
    // when it stocks the row.
    if (ShopTableItem* shelf = findShelf(type)) shelf->showGain(held);
}

void ShopLayer::showDiscount() {
    // The texts pass through format, where %d takes the percentage and %% prints a single percent
    // sign.
    const auto offering = [](const char* text) { return format(translate(text), kDiscountPercent); };
    const VideoOffer::Texts texts{
        .title = translate("GET DISCOUNT"),
        .question = offering(translatable("Do you want to see an ad to have a %d%% discount?")),
        .leftEarly = offering(translatable("You have to see the whole ad to get %d%% discount.")),
        .reward = offering(translatable("You have a %d%% discount in all items for this visit to the shop.")),
    };
    auto* offer = addChild(VideoOffer::create(kZone, texts, [this] { applyDiscount(); }), Z::Dialogs);
    offer->setExcusesMissingVideo(true);
    _sign = addChild(DiscountSign::create(kDiscountPercent, [offer] { offer->ask(); }), Z::Signs);
}

void ShopLayer::applyDiscount() {
    // The exchange sets the discount and answers the old one, so a second reward finds 20 instead
    // of 0 and changes nothing.
    if (std::exchange(_discount, kDiscountPercent) != 0) return;
    _sign->withdraw();
    // The savings float off the old price tags first. The reload a second later has cellForRow
    // stock the shelves with the reduced prices.
    run(sequence(delay(0.5f), call([this] { applyDiscountAnimation(); }), delay(1),
                 call([this] { _table->reloadData(); })));
}

void ShopLayer::applyDiscountAnimation() {
    for (int row = 0; row < numberOfRows(); ++row) {
        const Items type = itemInRow(row);
        // The saving is the full price less the reduced one, so it matches the rounding in
        // priceOf: 12 - 10 floats as 2.
        if (ShopTableItem* shelf = findShelf(type)) shelf->showSaving(ItemData::getItemPrize(type) - priceOf(type));
    }
}
