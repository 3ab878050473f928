/*
 * Keeps a countdown for each box that is opening, closing or leaving, and tells the referee when
 * it ends. Effects from the rules start these countdowns through apply, and advance finishes them.
 * The referee may answer a report with new effects, so apply can run while advance is still
 * looping. ServerDuel calls advance even during a pause, but heatUp only when nobody is pausing.
 */
#include "tools/server/multiplayer/ServerPit.h"

#include "Classes/adventure/PhysicsBox.h"
#include "Classes/versus/Referee.h"

namespace {

using Effect = PlayerInterface::EngineEffect;
using Status = PhysicBoxObserver::Status;

constexpr float kLeavingSeconds = 0.5f;

// Empty for a resting status, which is also how advance tells that a box has no countdown running.
std::optional<Status> endOf(Status status) {
    switch (status) {
        case Status::Opening: return Status::Open;
        case Status::Closing: return Status::Closed;
        case Status::Disappearing:
        case Status::Exploding: return Status::Gone;
        default: return std::nullopt;
    }
}

} // namespace

void ServerPit::Box::begin(Status status, float seconds) {
    state.status = status;
    secondsLeft = seconds;
}

void ServerPit::add(int id, std::optional<float> heat) {
    _boxes[id] = {.state = {.id = id}, .heat = heat};
}

std::optional<DuelBox> ServerPit::getBox(int id) const {
    const auto found = _boxes.find(id);
    return found != _boxes.end() ? std::optional(found->second.state) : std::nullopt;
}

void ServerPit::apply(Referee& referee, int player, Effect effect, int element, int extra) {
    if (effect == Effect::OpenBox) {
        _boxes.at(element).state.opener = player;
        _boxes.at(element).begin(Status::Opening, PhysicsBox::kOpeningSeconds);
    }
    if (effect == Effect::CloseBox || effect == Effect::ClosePair) close(referee, element);
    if (effect == Effect::ClosePair) close(referee, extra);
    if (effect == Effect::TakeBox) _boxes.at(element).begin(Status::Disappearing, kLeavingSeconds);
    if (effect == Effect::Restarted) _boxes.clear();
}

// Closing is reported at its start as well as its end, unlike the other timed changes.
void ServerPit::close(Referee& referee, int id) {
    Box& box = _boxes.at(id);
    box.begin(Status::Closing, PhysicsBox::kOpeningSeconds);
    referee.statusChanged(box.state);
}

// Soonest first, so that a late turn of the server's loop still pairs boxes in the order they were tapped.
void ServerPit::advance(Referee& referee, float seconds) {
    // With 0.1 and 0.3 seconds left, a step of 0.5 gives -0.4 and -0.2, so the first to finish
    // sorts first.
    std::multimap<float, Box*> due;
    for (auto& [id, box] : _boxes) {
        if (endOf(box.state.status) && (box.secondsLeft -= seconds) <= 0) due.emplace(box.secondsLeft, &box);
    }
    for (const auto& [overdue, box] : due) {
        box->state.status = *endOf(box->state.status);
        // Passes a copy, as the referee's answer may change this very box.
        referee.statusChanged(DuelBox(box->state));
    }
    // Erasing waits until the loop is done, because due points into the map.
    std::erase_if(_boxes, [](const auto& entry) { return entry.second.state.status == Status::Gone; });
}

std::vector<int> ServerPit::heatUp(float seconds) {
    std::vector<int> bursting;
    for (auto& [id, box] : _boxes) {
        const bool isShut = box.state.status == Status::Closed || box.state.status == Status::Closing;
        // The order of these tests matters: heat drains only while the box is shut, and keeps its
        // value while open.
        if (!isShut || !box.heat || (*box.heat -= seconds) > 0) continue;
        box.begin(Status::Exploding, kLeavingSeconds);
        bursting.push_back(id);
    }
    return bursting;
}
