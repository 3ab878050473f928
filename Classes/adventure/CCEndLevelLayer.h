#pragma once

#include "Classes/adventure/DuelOutcome.h"
#include "Classes/adventure/Earnings.h"
#include "Classes/adventure/LevelOutcome.h"
#include "Classes/core/Advertising.h"
#include "Classes/ui/IncrementableScore.h"
#include "Classes/ui/SpriteButton.h"

#include <memory>
#include <optional>
#include <vector>

class Avatar;
class CCProfile;
class ResultsPanel;
class VideoOffer;

/// The results of a won level or duel, laid over its scene. It pays the rewards into the profile and saves it.
class CCEndLevelLayer final : public engine::Layer, public SpriteButtonListener, public IncrementableScoreListener {
public:
    /// A level's results. With `evaluate` the objectives are judged and recorded. GO leaves the level's scene.
    static CCEndLevelLayer* create(bool evaluate, LevelOutcome outcome) {
        return engine::make<CCEndLevelLayer>(evaluate, std::move(outcome));
    }
    /// A duel's card. GO reaches the listener with `goCommand`; without a listener it leaves the scene.
    static CCEndLevelLayer* createVersus(const DuelOutcome& outcome, engine::Id goCommand,
                                         SpriteButtonListener* goListener) {
        return engine::make<CCEndLevelLayer>(outcome, goCommand, goListener);
    }
    CCEndLevelLayer(bool evaluate, LevelOutcome outcome);
    CCEndLevelLayer(const DuelOutcome& outcome, engine::Id goCommand, SpriteButtonListener* goListener);

    // The level's own counters, which run down to 0 as their gold and score are paid
    void setGameGoldCounter(IncrementableScore* counter) { _countersToEmpty.emplace_back(counter); }
    void setGameScoreCounter(IncrementableScore* counter) { _countersToEmpty.emplace_back(counter); }

    void doAction(SpriteButton* button) override;
    void markReached(int mark, IncrementableScore* counter) override;
    void endVariation(int target, IncrementableScore* counter) override;

private:
    struct Card;

    CCEndLevelLayer(const Card& card, Ficha::AvatarType character);

    void onEnter() override;
    void onExit() override { _interstitial.reset(); }

    // The window
    void openWindow();
    void addVideoOffer();
    void addButtons();
    /// Opens it on a level's stars, which the totals follow.
    void windowStep(const LevelDefinition& level);
    /// Opens it on a duel's figures, with the totals below them.
    void versusRecount(const DuelOutcome& duel);
    void showScore(float top);
    void showLevelUp();

    // Paying
    void makeRecount();
    void addMarks();
    void makeAdBoost();

    // Leaving
    void go();
    void goAction();

    engine::Handle _sheet;
    const Card& _card;
    std::shared_ptr<CCProfile> _profile;
    std::shared_ptr<Ficha> _character; ///< The one who played, and gets the experience.
    Earnings _earnings;
    std::optional<MagicAttack> _spellWon;

    Node* _window = nullptr;
    SpriteButton* _goButton = nullptr;
    SpriteButton* _adButton = nullptr;
    VideoOffer* _videoOffer = nullptr;
    Avatar* _companion = nullptr;
    ResultsPanel* _panel = nullptr;
    std::vector<engine::Weak<IncrementableScore>> _countersToEmpty;

    engine::Id _goCommand = engine::kNoTag;
    engine::Weak<SpriteButtonListener> _goListener;
    engine::Listener _touches;
    engine::Handle _interstitial;
    int _interstitialRequests = 0;
    bool _owesInterstitial = true;
    bool _buttonsShown = false;
    bool _left = false;
};
