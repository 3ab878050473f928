/*
 * Opens the sandbox's windows in English and in Spanish and compares their texts, their layout and
 * the names of the store's packs. The fixture starts the sandbox in the language that is the
 * test's parameter. Each test empties the stage, calls the game's side of the bridge and lets the
 * player step, then reads the overlay's nodes or the bounds of what is on screen.
 */
#include "Classes/core/Advertising.h"
#include "Classes/core/CrossPlatformFacebook.h"
#include "Classes/core/CrossPlatformIAP.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "platform/GoldPacks.h"
#include "platform/desktop/PlatformDialog.h"
#include "tests/support/SandboxFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace engine;
using testing::ElementsAreArray;

namespace {

const std::string kSmallPack(kGoldPacks[0].productId);

/// The sandbox as a player runs it with each language.
class SandboxWindowsTest : public SandboxFixture, public testing::WithParamInterface<const char*> {
protected:
    // The parameter is set before the test object is made, so the constructor may already read it.
    SandboxWindowsTest() : SandboxFixture(GetParam()) {}

    /// The title, the message and the choices of the one window open.
    static std::vector<std::string> textsOfTheWindow() {
        const auto windows = sights::nodes<PlatformDialog>(director().getOverlay());
        // This cannot be an assertion that returns, since the function has a value to give back.
        // The loop copes with any number of windows.
        EXPECT_EQ(windows.size(), 1u);
        std::vector<std::string> texts;
        for (PlatformDialog* window : windows) {
            for (const Label* label : sights::nodes<Label>(window)) texts.push_back(label->getString());
            // Reading a window also removes it, so that the next one opened is again alone. The
            // list of windows was gathered beforehand and is not disturbed.
            window->removeFromParent();
        }
        return texts;
    }
};

// Holds what opens a window and the texts expected in it, in the order of its labels: title,
// message, then the choices.
struct Window {
    std::function<void()> open;
    std::vector<std::string> english;
    std::vector<std::string> spanish;
};

TEST_P(SandboxWindowsTest, EveryWindowSpeaksThePlayersLanguage) {
    const bool isSpanish = std::string_view(GetParam()) == "es";
    emptyStage();
    const Window windows[] = {
        {CrossPlatformFacebook::login,
         {"SANDBOX LOGIN", "Play online as Player?", "NOT NOW", "LOG IN"},
         {"SESIÓN DE PRUEBA", "¿Jugar en línea como Player?", "AHORA NO", "ENTRAR"}},
        {CrossPlatformFacebook::sendInvitations,
         {"SANDBOX FRIENDS", "Start another copy of the game with --sandbox-user NAME.", "GOT IT"},
         {"AMIGOS DE PRUEBA", "Abre otra copia del juego con --sandbox-user NOMBRE.", "ENTENDIDO"}},
        {[] { Advertising::triggerVideo(Advertising::AdvertisingZone::FreeGold); },
         {"SANDBOX AD", "A rewarded video would play here.", "DISMISS", "WATCH"},
         {"ANUNCIO DE PRUEBA", "Aquí se vería un vídeo con recompensa.", "CERRAR", "VER"}},
        {Advertising::showInterstitial,
         {"SANDBOX AD", "A full-screen ad would show here.", "DISMISS"},
         {"ANUNCIO DE PRUEBA", "Aquí se vería un anuncio a pantalla completa.", "CERRAR"}},
        {[] { CrossPlatformIAP::purchaseProduct(kSmallPack, "ana-id"); },
         {"SANDBOX STORE", "5000 gold for play money. REFUND IT and REVOKE IT try the store's refund and cancellation.",
          "NOT NOW", "PAY", "REFUND IT", "REVOKE IT"},
         {"TIENDA DE PRUEBA",
          "5000 monedas de oro con dinero de juguete. REEMBOLSAR y ANULAR prueban el reembolso y la cancelación de "
          "la tienda.",
          "AHORA NO", "PAGAR", "REEMBOLSAR", "ANULAR"}},
    };
    for (const Window& window : windows) {
        window.open();
        // The step comes between opening and reading so that the window is there with its labels.
        player.step();
        EXPECT_THAT(textsOfTheWindow(), ElementsAreArray(isSpanish ? window.spanish : window.english));
    }
}

// The store's window has the longest message and a second row of buttons, which leave the message the least room.
TEST_P(SandboxWindowsTest, TheStoresMessageLiesCentredBetweenTheTitleAndTheHighestButtonsAndWithinTheWindow) {
    emptyStage();
    CrossPlatformIAP::purchaseProduct(kSmallPack, "ana-id");
    player.step();
    auto* window = sights::node<PlatformDialog>(director().getOverlay());
    ASSERT_TRUE(window);
    const auto labels = sights::nodes<Label>(window);
    // The two labels read below by position are the title and the message, so there must be at
    // least two.
    ASSERT_GE(labels.size(), 2u);
    // The sights are gathered once, when the lambda is made, so the rectangles all belong to the
    // same moment. A node that is not on screen gives an empty rectangle.
    const auto shown = [seen = sights::all()](const Node* node) {
        const auto found = std::ranges::find(seen, node, &Sight::node);
        return found == seen.end() ? Rect{} : found->bounds;
    };
    const Rect title = shown(labels[0]);
    const Rect message = shown(labels[1]);
    float buttonsTop = 0;
    for (const Sprite* sprite : sights::nodes<Sprite>(window)) {
        // Taking the highest top edge finds the upper row, whatever order the sprites come in.
        if (sprite->getFrame()->name == "platform_button.png") buttonsTop = std::max(buttonsTop, shown(sprite).top());
    }
    const Rect panel = sights::findFrame("platform_panel.png").value().bounds;

    // An unseen message has height 0 and fails here, where the comparisons after it might still
    // pass.
    EXPECT_GT(message.height, 0);
    EXPECT_LE(message.top(), title.y);
    EXPECT_GE(message.y, buttonsTop);
    // Heights grow upwards, so y is the lower edge. With the title's lower edge at 600 and the
    // buttons' top at 400, for example, the message's centre must lie within half a unit of 500.
    EXPECT_NEAR(message.centre().y, (title.y + buttonsTop) / 2, 0.5f);
    EXPECT_GE(message.x, panel.x);
    EXPECT_LE(message.right(), panel.right());
}

TEST_P(SandboxWindowsTest, TheStoresPacksAreNamedInThePlayersLanguage) {
    emptyStage();
    CrossPlatformIAP::askForPrices("ana-id");
    // Prices arrive some steps after they are asked for, and taking the first of an empty list
    // would be undefined.
    ASSERT_TRUE(did(player.until([] { return !CrossPlatformIAP::getPrices().empty(); })));
    const PurchaseObject& smallPack = CrossPlatformIAP::getPrices().front();
    const bool isSpanish = std::string_view(GetParam()) == "es";
    EXPECT_EQ(smallPack.getName(), isSpanish ? "5000 monedas de oro" : "5000 gold");
    EXPECT_EQ(smallPack.getDesc(), isSpanish ? "Se paga con dinero de juguete." : "Paid with play money.");
}

// Each test runs once per language. The tests treat any value but es as English, so a further
// language needs its own expected texts as well as an entry here.
INSTANTIATE_TEST_SUITE_P(Languages, SandboxWindowsTest, testing::Values("en", "es"));

} // namespace
