/*
 * Checks the two speakers that show texts page by page, the tip window and the guide. Both report
 * to one Owner, which notes page steps and the end of the speech in a single list. The helpers
 * turn pages by tapping or by calling nextText, collect what the label shows and put the text
 * together again, so a lost or repeated word shows up as a difference. Each turn is followed by a
 * short wait, because a speaker ignores a call that comes too soon after the last one.
 */
#include "Classes/core/Text.h"
#include "Classes/ui/CCAgente.h"
#include "Classes/ui/CCTipWindow.h"
#include "engine/storage/PropertyList.h"
#include "engine/text/Label.h"
#include "tests/support/GameFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr int kFinished = CCSequenceListener::kFinished;
// The sequence number handed to a speaker; Owner checks that it comes back unchanged with every
// step.
constexpr int kTip = 32;

struct Owner : Layer, CCSequenceListener, CCAgentListener {
    void sequenceEnded(int sequence, int step) override {
        EXPECT_EQ(sequence, kTip);
        steps.push_back(step);
    }
    // The guide's end is noted with the same value as the tip window's, so finished and readPages
    // work for both.
    void agentsEndsDialog() override { steps.push_back(kFinished); }

    std::vector<int> steps;
};

// Gives 10 + 12 × 20 = 250 characters that take 300 bytes in UTF-8, because each accented letter
// and the opening mark need two. Counting bytes would therefore cut the pages too early.
std::string longText() {
    std::string text = "¡Atención!";
    for (int times = 0; times < 12; ++times) text += " añádele más pócimas";
    return text;
}

class GuideTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        owner = emptyStage()->addChild(make<Owner>());
    }

    CCTipWindow* addTip(const std::vector<std::string>& texts, CCSequenceListener* listener) {
        auto* tip = owner->addChild(CCTipWindow::create(texts, kTip, listener));
        tip->setPosition({175, 340});
        return tip;
    }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void tapOn(std::string_view frame) {
        ASSERT_TRUE(did(player.tapFrame(frame)));
        player.wait(0.4f);
    }

    /// Taps to the end and puts the pages together again, with a blank where the dots stood.
    std::string readPages(const Label* label, std::string_view frame) {
        std::string read;
        // The limit of 20 pages ends the loop even if a speaker never reports its end.
        for (int page = 0; page < 20 && !std::ranges::count(owner->steps, kFinished); ++page) {
            const std::string& text = label->getString();
            EXPECT_LE(label->getLineCount(), PagedSpeech::kLinesPerPage) << text;
            // The blank at which a page was cut is not shown, so it is put back in place of the
            // dots. The last page of a text has no dots and is added as it is.
            read += text.ends_with("...") ? text.substr(0, text.size() - 3) + " " : text;
            tapOn(frame);
        }
        return read;
    }

    bool finished() const { return std::ranges::count(owner->steps, kFinished) > 0; }

    /// Gives a speaker this text alone and turns its pages as their owners do, until it says it has no more.
    template <class Speaker>
    std::vector<std::string> pagesOf(Speaker& speaker, const Label& label, const std::string& text) {
        // The end noted for the previous text would otherwise stop the loop below at its first
        // page.
        owner->steps.clear();
        speaker.setTextArray({text}, kTip);
        std::vector<std::string> pages;
        for (int page = 0; page < 20; ++page) {
            speaker.nextText();
            player.wait(0.35f);
            // The call that finds no more text only reports the end. Leaving before the label is
            // read keeps the last page from being collected twice.
            if (finished()) break;
            pages.push_back(label.getString());
        }
        return pages;
    }

    /// Every page but the last ends in dots, the next one starts at a word, and together they give the whole text.
    static void expectReadable(const std::vector<std::string>& pages, const std::string& text) {
        ASSERT_FALSE(pages.empty()) << text;
        std::string read;
        for (std::size_t page = 0; page + 1 < pages.size(); ++page) {
            ASSERT_TRUE(pages[page].ends_with("...")) << pages[page];
            EXPECT_FALSE(pages[page + 1].starts_with(' ')) << "page " << page + 2 << " of: " << text;
            read += pages[page].substr(0, pages[page].size() - 3) + " ";
        }
        EXPECT_EQ(read + pages.back(), text);
    }

    Owner* owner = nullptr;
};

TEST_F(GuideTest, TheTipWindowCutsALongTextAtBlanksAndLosesNothing) {
    auto* tip = addTip({longText()}, owner);
    player.wait(1);
    const auto* label = sights::node<Label>(tip);
    EXPECT_GT(utf8::length(label->getString()), 55u) << "a page is measured in characters, not bytes";
    EXPECT_EQ(readPages(label, "ventana_tips.png"), longText());
    // One text gives four steps, so a step stands for a page shown and not for a text.
    EXPECT_THAT(owner->steps, ElementsAre(1, 2, 3, 4, kFinished));
}

TEST_F(GuideTest, EveryTextOfTheGameInEitherLanguageIsPagedAtWords) {
    const PropertyList table = PropertyList::load("language/string_es.plist");
    std::vector<std::string> texts;
    for (const PropertyList& entry : table.getItems()) {
        // The key of an entry is the text in one language and its value the text in the other, so
        // both are tried.
        texts.push_back(entry.getKey());
        texts.push_back(entry.asString());
    }
    ASSERT_GT(texts.size(), 100u);
    // The listener matters here: a tip without one removes itself at its end and could not be used
    // for the next text.
    auto* tip = addTip({"..."}, owner);
    auto* guide = owner->addChild(CCAgente::create(owner));
    player.wait(1);
    int turned = 0;
    for (const std::string& text : texts) {
        for (const auto& pages : {pagesOf(*tip, *sights::node<Label>(tip), text),
                                  pagesOf(*guide, *sights::nodes<Label>(guide).back(), text)}) {
            expectReadable(pages, text);
            turned += static_cast<int>(pages.size()) - 1;
        }
    }
    // Guards the test itself, which would prove little if nearly all texts fitted on one page.
    EXPECT_GT(turned, 10) << "the game's long texts take more than a page";
}

TEST_F(GuideTest, HastyOrBlockedTapsSkipNoTip) {
    auto* tip = addTip({"One", "Two", "Three"}, owner);
    // Called while the window is still opening, this must not skip "One".
    tip->nextText();
    player.wait(1);
    tip->setBlockText(true);
    tapOn("ventana_tips.png");
    EXPECT_TRUE(shows("One"));

    // The block set above holds back taps but not direct calls. Of these two in a row only the
    // first counts, so "Two" appears and not "Three".
    tip->nextText();
    tip->nextText();
    player.wait(1);
    EXPECT_TRUE(shows("Two"));
    EXPECT_THAT(owner->steps, ElementsAre(1, 2));
}

TEST_F(GuideTest, ATipGoesOnWhereItWasAfterAnotherScene) {
    addTip({"One"}, owner);
    player.wait(1);
    director().pushScene(Scene::create());
    player.step();
    director().popScene();
    player.wait(1);
    // Taps the other picture of the tip this time, which has to turn the page just as the window
    // does.
    tapOn("Anciano_tips.png");
    EXPECT_THAT(owner->steps, ElementsAre(1, kFinished));
}

TEST_F(GuideTest, ATipWithoutAListenerRemovesItself) {
    // The 200 letters offer no blank to cut at, and one tap is still enough to end the tip.
    const Weak<CCTipWindow> tip = addTip({std::string(200, 'x')}, nullptr);
    player.wait(1);
    tapOn("ventana_tips.png");
    player.wait(1);
    EXPECT_FALSE(tip);
}

TEST_F(GuideTest, TheGuideSaysEverythingOnceAndLeavesNothingBehind) {
    auto* guide = owner->addChild(CCAgente::create(owner));
    guide->setPosition({0, guide->getHeight() / 2});
    // The second text starts with a blank because readPages adds none after a page without dots.
    guide->setTextArray({longText(), " Bye."}, 7);
    EXPECT_TRUE(sights::all().empty());
    guide->appear();
    player.wait(1);
    EXPECT_TRUE(guide->isPrepared());
    EXPECT_FALSE(guide->doNext());
    EXPECT_EQ(guide->getShowedTextRef(), CCAgente::kNoReference);

    guide->nextText();
    player.wait(0.4f);
    EXPECT_EQ(guide->getShowedTextRef(), 7);
    EXPECT_EQ(readPages(sights::nodes<Label>(guide).back(), "fondo_texto.png"), longText() + " Bye.");
    // A tap after the end must not report it again.
    tapOn("fondo_texto.png");
    EXPECT_THAT(owner->steps, ElementsAre(kFinished));

    guide->dissappear();
    player.wait(3);
    EXPECT_TRUE(sights::all().empty()) << sights::toJson(sights::all());
}

} // namespace
