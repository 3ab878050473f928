#pragma once

#include "engine/action/Action.h"

/// A fade that starts or ends at nothing, whatever the node's opacity is when it begins.
class CCFadeAction {
public:
    CCFadeAction() = delete;

    /// Fades from 0 up to `to` when that is the greater, and otherwise from `from` down to 0.
    static engine::Action create(float seconds, float from, float to);
};
