#pragma once

#include "Classes/core/Ficha.h"
#include "Classes/ui/CCSequenceListener.h"
#include "Classes/ui/SpriteButton.h"

class Film;

/// The black screen on which a piece of the story plays. It takes every touch and key from the scene beneath, and
/// stays when the story is over: its listener decides what comes next.
class AnimationSequences final : public engine::ColorLayer, public SpriteButtonListener {
public:
    enum class Animations { ARRIVE_THE_CASTLE = 300, END_VERSUS = 301, END_GAME = 302 };

    /// The story starts when the layer enters the screen. The listener may be null. `monster` is for END_VERSUS.
    static AnimationSequences* create(Animations kind, engine::Id sequence, CCSequenceListener* listener,
                                      Ficha::AvatarType monster = {}) {
        return engine::make<AnimationSequences>(kind, sequence, listener, monster);
    }
    AnimationSequences(Animations kind, engine::Id sequence, CCSequenceListener* listener, Ficha::AvatarType monster);

    void doAction(SpriteButton* button) override;
    /// Leaves the story, except the end of the game.
    void myKeyBackClicked();

private:
    void onEnter() override;

    void startArriveTheCastleAnimation();
    void startEndVersusSequence();
    void endGame();
    void credits(Node& finalPicture);

    void skip();
    void sequenceEnded();
    void offerReplay();
    void playAgain();

    Animations _kind;
    engine::Id _sequence;
    engine::Weak<CCSequenceListener> _listener;
    Ficha::AvatarType _monster;
    Film* _film = nullptr;
    bool _started = false;
    engine::Listener _touches;
    engine::Listener _keys;
};
