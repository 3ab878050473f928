#!/usr/bin/env bash
# Lists the tests of each program twice. The lists must be the same, and a parameter must print as what it means: no
# address and no dump of raw bytes, which change from run to run and stretch every line that ctest prints.
set -u
status=0
for program in "$@"; do
    first=$("$program" --gtest_list_tests 2>&1) || { echo "$program could not list its tests"; status=1; continue; }
    second=$("$program" --gtest_list_tests 2>&1)
    if [[ $first != "$second" ]]; then
        echo "$(basename "$program") names its tests differently from one run to the next:"
        diff <(echo "$first") <(echo "$second") | head -10
        status=1
    fi
    if unreadable=$(grep -E -- '-byte object <|0x[0-9a-f]+ pointing to' <<<"$first"); then
        echo "$(basename "$program") prints parameters as raw memory:"
        echo "$unreadable" | head -10
        status=1
    fi
done
exit $status
