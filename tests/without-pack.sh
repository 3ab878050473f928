#!/usr/bin/env bash
# Runs a test program from a folder with no resource pack beside it. Its tests of the game must fail, saying that the
# pack is missing, and the program must still come to its end.
set -u
tests=$1
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT
mkdir "$place/bin"
program="$place/bin/$(basename "$tests")"
cp -l "$tests" "$program" 2>/dev/null || cp "$tests" "$program"

output=$("$program" 2>&1)
status=$?
fail() {
    echo "$1"
    echo "$output" | tail -20
    exit 1
}
[[ $status == 1 ]] || fail "Expected the tests to fail with status 1, but the status was $status."
[[ $output == *"no resource pack in $place/"* ]] || fail "No failure said that the pack is missing."
[[ $output != *"runtime error"* && $output != *"Sanitizer"* ]] || fail "The tests went wrong on the way."
[[ $output == *" ran. ("* ]] || fail "The tests did not come to their end."
