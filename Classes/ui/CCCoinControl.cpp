/*
 * Shows the gold in a bar whose "+" button and touch area both open the coin market. A change of
 * gold goes to the session profile first, and the bar then reads the total back from there;
 * without a profile the counter adds to its own total. Showing, hiding and scaling act on the bar,
 * which carries the amount and the button.
 */
#include "Classes/ui/CCCoinControl.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/NotificationNames.h"
#include "Classes/core/Routes.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/core/Text.h"
#include "Classes/ui/Labels.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Notifications.h"

using namespace engine;

namespace {

constexpr int kMostShown = 999999;
constexpr int kPlusCommand = 1;
constexpr float kPlusGap = 3;
constexpr float kAmountInset = 9;
constexpr float kTouchMargin = 4;
constexpr float kWarningSeconds = Shake::kSeconds + 1;
constexpr float kAdRewardWait = 0.8f;

} // namespace

CCCoinControl::CCCoinControl(int coins, bool showPlus)
    : _bar(addChild(Sprite::create("icono_monedas.png"))),
      _amount(_bar->addChild(labels::shadowed("", 15))),
      _touches(listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); }})) {
    const Size bar = _bar->getContentSize();
    _amount->place(anchor::kRight, {bar.width - kAmountInset, bar.height / 2});
    setCoins(coins);

    auto* plus = _bar->addChild(SpriteButton::create(kPlusCommand, "icono_mas.png", this));
    plus->setPosition({bar.width + kPlusGap + plus->getWidth() / 2, bar.height / 2});
    if (!showPlus) plus->setOpacity(kTransparent);

    setContentSize(bar + Size{kPlusGap + plus->getWidth(), 0});
    setPosition({getWidth() / 3 + 12, StaticUtils::getTopEdge() - (getHeight() / 2 + 10)});
}

void CCCoinControl::setCoins(int coins) {
    _coins = coins;
    // 1000000 shows as "+999999", while `_coins` keeps the full number.
    _amount->setString(coins > kMostShown ? format("+%d", kMostShown) : format("%d", coins));
    _amount->setColor(kWhite);
}

void CCCoinControl::addCoins(int amount) {
    changeGold(amount);
    if (const auto profile = CCSharedProfile::getSessionProfile()) profile->saveProfile();
}

void CCCoinControl::useCoins(int amount) {
    changeGold(-amount);
}

// The change goes to the profile, never the counter's own total: another counter may have changed the gold since.
void CCCoinControl::changeGold(int change) {
    if (const auto profile = CCSharedProfile::getSessionProfile()) profile->addCoins(change);
    showChange(change);
}

// With a profile, `change` only feeds the floating number, since the total is read from the
// profile. Without one it is added in 64 bits, so that the sum cannot overflow.
void CCCoinControl::showChange(int change) {
    const auto profile = CCSharedProfile::getSessionProfile();
    setCoins(profile ? profile->getCoins() : saturate(std::int64_t{_coins} + change));
    StaticUtils::makeAddAnimation(1, _amount, change);
    SoundUtils::playEffect(SoundEffect::Purchase);
}

void CCCoinControl::makeNotEnoughAnimation() {
    SoundUtils::playEffect(SoundEffect::NotEnough);
    _shake.start(*this);
    _amount->setColor(kRed);
    // Drops the timer of an earlier warning, which would turn the amount white too soon.
    _amount->stopAllActions();
    _amount->after(kWarningSeconds, [this] { _amount->setColor(kWhite); });
}

void CCCoinControl::show() {
    // The bar opens to its full width at a tenth of its height, then grows to full height.
    _bar->run(sequence(scaleTo(0.1f, 1, 0.1f), scaleTo(0.1f, 1)));
}

void CCCoinControl::hide() {
    // An unfolding begun by `show` would otherwise scale the bar up again.
    _bar->stopAllActions();
    _bar->setScale(0);
}

void CCCoinControl::setScale(float scale) {
    _bar->setScale(scale);
}

bool CCCoinControl::coinMarketShowed() const {
    return getParent() && getParent()->getChildByTag(kMarketTag);
}

void CCCoinControl::listenAdvertising(bool listen) {
    _adRewards.reset();
    if (!listen) return;
    _adRewards = notifications().observe(this, notification::kAdCompleted, [this](const std::any& payload) {
        // A payload that holds no int gives null here, and nothing is paid. The amount is copied
        // because the pointer leads into the payload, while the payment comes 0.8 seconds later.
        const int* reward = std::any_cast<int>(&payload);
        if (reward) after(kAdRewardWait, [this, gold = *reward] { changeGold(gold); });
    });
}

void CCCoinControl::doAction(SpriteButton*) {
    openMarket();
}

bool CCCoinControl::touchBegan(const Touch& touch) {
    if (!StaticUtils::isBeenTouched(_bar, touch, kTouchMargin)) return false;
    openMarket();
    return true;
}

// The market has the back key while it is open, and gives it back when it leaves.
void CCCoinControl::openMarket() {
    if (coinMarketShowed()) return;
    if (auto* screen = dynamic_cast<Layer*>(getParent())) screen->setKeypadEnabled(false);
    // One step below the counter, so that the gold stays in view above the market.
    getParent()->addChild(routes::coinMarket(this), getZOrder() - 1, kMarketTag);
}
