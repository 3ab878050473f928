/*
 * Runs the knock-out as one timed chain: a flash, the slammed sign on its rays, a second flash,
 * then the callback. The constructor starts it and strike() follows after 0.42 s. The callback
 * comes another 2.22 s later.
 */
#include "Classes/versus/KnockOut.h"

#include "Classes/core/SoundUtils.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr float kSignSeconds = 1.8f;

} // namespace

KnockOut::KnockOut(std::function<void()> whenOver)
    : _sheet(pictures().loadSheet("end_level.plist")), _whenOver(std::move(whenOver)) {
    addChild(ColorLayer::create(kBlack))
        ->run(sequence(delay(0.2f), tintTo(0.12f, kWhite), tintTo(0.1f, kBlack), call([this] { strike(); }),
                       removeSelf()));
}

void KnockOut::strike() {
    SoundUtils::playEffect(SoundEffect::TextSlam);
    Node* backdrop = addBackdrop();
    auto* sign = backdrop->addChild(Sprite::create("ko_duelo.png", backdrop->getCentre()));
    sign->setScale(10);
    // The pulse would last 20 x 0.4 = 8 s, so it is still going when the sign fades at 1.8 s.
    sign->run(sequence(scaleTo(0.15f, 1), repeat(20, sequence(scaleTo(0.2f, 0.85f), scaleTo(0.2f, 1)))));
    sign->run(sequence(delay(kSignSeconds), fadeOut(0.1f)));

    auto* flash = addChild(ColorLayer::create(kBlack));
    flash->setVisible(false);
    flash->run(sequence(delay(kSignSeconds), show(), tintTo(0.12f, kWhite)));
    // The second flash is fully white at 1.92 s and everything hides at 2.02 s. The callback runs
    // before the layer removes itself.
    run(sequence(delay(kSignSeconds + 0.22f), hide(), delay(0.2f), call(_whenOver), removeSelf()));
}

Node* KnockOut::addBackdrop() {
    auto* backdrop = addChild(Sprite::create("Fondo_ko.png", getCentre()));
    auto* rays = backdrop->addChild(Sprite::create("Fondo_ko_lineas_0.png", backdrop->getCentre()));
    rays->setScale(backdrop->getWidth() / rays->getWidth());
    rays->run(forever(animate(pictures().getAnimation("Fondo_ko_lineas_%d.png", 0.08f))));
    return backdrop;
}
