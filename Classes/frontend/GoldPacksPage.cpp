/*
 * Lays out one window for each entry of kGoldPacks and reports the chosen entry's index through
 * the callback. Windows are built in pack order, so an index into _buyButtons is also an index
 * into kGoldPacks, and each button carries that index as its command. Prices start as a
 * placeholder and are replaced when fillMarketValues() gets the store's products. A touch anywhere
 * on a window is passed to doAction() with that window's button.
 */
#include "Classes/frontend/GoldPacksPage.h"

#include "Classes/core/SoundUtils.h"
#include "Classes/core/Text.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/Labels.h"
#include "engine/Engine.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Sprite.h"
#include "platform/GoldPacks.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kUnknownPrice = "--,--";
constexpr float kTextSize = 16;
constexpr float kCoinGap = 6;
constexpr int kColumns = 2;
// The division is exact only while the number of packs is a multiple of kColumns.
constexpr int kRows = kGoldPacks.size() / kColumns;

Node* makeHeader(int gold, float width) {
    auto* header = NineSlice::create("cabezera_receta.png", {5, 5, 10, 10});
    header->setContentSize({width, header->getHeight()});
    auto* amount = header->addChild(labels::shadowed(format("%d", gold), kTextSize));
    auto* coin = header->addChild(Sprite::create("moneda_precio.png"));
    // Amount, gap and coin are centred as one piece. With widths 40, 6 and 20 the half is 33: the
    // amount starts 33 left of the centre, the coin ends 33 right of it, and 6 stays between them.
    const Vec2 halfPair{(amount->getWidth() + kCoinGap + coin->getWidth()) / 2, 0};
    amount->place(anchor::kLeft, header->getCentre() - halfPair);
    coin->place(anchor::kRight, header->getCentre() + halfPair);
    return header;
}

/// The windows share the screen with equal gaps, in reading order.
Vec2 placeOf(int pack, Size window) {
    // There is one more gap than there are windows, as the edges count too. On a screen 480 wide,
    // windows of 180 leave (480 - 360) / 3 = 40, and the second column is centred at 40 + 90 + 220
    // = 350.
    const Vec2 gap{(screenWidth() - kColumns * window.width) / (kColumns + 1),
                   (screenHeight() - kRows * window.height) / (kRows + 1)};
    const int column = pack % kColumns;
    // y grows upwards, so rows are counted from the bottom. With two rows, pack 0 gets row 1, the
    // upper one, and pack 3 gets column 1 of row 0.
    const int row = kRows - 1 - pack / kColumns;
    return gap + window.centre() + Vec2{column * (window.width + gap.x), row * (window.height + gap.y)};
}

} // namespace

GoldPacksPage::GoldPacksPage(Choice onChosen)
    : _onChosen(std::move(onChosen)),
      _touches(listenAsCover({.ended = [this](const Touch& touch) { touchEnded(touch); }})) {
    for (int pack = 0; pack < std::ssize(kGoldPacks); ++pack) addWindow(pack);
}

// The window is sized from its contents, so heap, header and button are made before anything is
// placed. The heap is measured at full size and then drawn at 0.85 of it, which leaves some air
// around it.
void GoldPacksPage::addWindow(int pack) {
    auto* window = addChild(NineSlice::create("ventana_comprar_oro.png", {15, 15, 7, 6}));
    auto* heap = window->addChild(Sprite::create(format("monton_oro_%d.png", pack + 1)));
    auto* header = window->addChild(makeHeader(kGoldPacks[pack].gold, heap->getWidth() + 6));
    auto* button = window->addChild(buttons::blue(pack, kUnknownPrice, this, kTextSize));

    const float priceHeight = button->getTextLabel()->getHeight();
    const Size size = heap->getContentSize() + Size{20, header->getHeight() + priceHeight / 2 + 10};
    window->setContentSize(size);
    window->setPosition(placeOf(pack, size));
    heap->setScale(0.85f);
    heap->setPosition(size.centre() - Vec2{0, 6});
    header->place(anchor::kTop, {size.width / 2 + 0.5f, size.height - 7});
    button->setContentSize({size.width * 4 / 6, priceHeight + 10});
    button->setPosition({size.width / 2, 6});
    _buyButtons.push_back(button);
}

void GoldPacksPage::fillMarketValues(std::span<const PurchaseObject> products) {
    for (const PurchaseObject& product : products) {
        // Products are matched by id, so they may come in any order or number. An unknown id is
        // skipped, and a pack without a product keeps its placeholder.
        const auto pack = std::ranges::find(kGoldPacks, product.getItemId(), &GoldPack::productId);
        if (pack == kGoldPacks.end()) continue;
        SpriteButton* button = _buyButtons[pack - kGoldPacks.begin()];
        // Some currencies run to many figures, and the button grows about its middle to hold them.
        const Vec2 centre = button->getCentrePosition();
        buttons::setCaption(button, product.getCurrency(), kTextSize);
        button->setPosition(centre);
    }
}

void GoldPacksPage::touchEnded(const Touch& touch) {
    // The button's parent is its window, so the heap and the header answer a touch as well. A
    // touch between the windows finds nothing and is dropped without a sound.
    const auto chosen = std::ranges::find_if(
        _buyButtons, [&](SpriteButton* button) { return button->getParent()->contains(touch.location); });
    if (chosen == _buyButtons.end()) return;
    SoundUtils::playEffect(SoundEffect::ButtonClick);
    doAction(*chosen);
}
