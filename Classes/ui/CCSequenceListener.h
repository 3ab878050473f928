#pragma once

/// Hears from animations and dialogues that go step by step. Its owner gives each of them a sequence id.
class CCSequenceListener {
public:
    /// The step that every sender reports last. The steps before it are the sender's own, such as page numbers.
    static constexpr int kFinished = 1250;

    virtual ~CCSequenceListener() = default;

    virtual void sequenceEnded(int sequence, int step) = 0;
};
