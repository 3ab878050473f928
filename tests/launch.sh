#!/usr/bin/env bash
# Starts the real program under bad conditions: each must end in one clear line and a failing status.
set -u
game=$1
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

expect_refusal() {
    local words=$1 output
    shift
    if output=$("$game" "$@" 2>&1) || [[ $output != *"$words"* || $output == *$'\n'* ]]; then
        echo "With $*, expected a failure and one line about \"$words\", but got: $output"
        exit 1
    fi
}

expect_refusal "no display" --save-dir "$saves"
expect_refusal "no resource pack" --save-dir "$saves" --resource-dir "$saves/nowhere"
expect_refusal "cannot be written" --save-dir /dev/null/saves
expect_refusal "--help" --no-such-flag
