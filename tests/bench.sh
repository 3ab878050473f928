#!/usr/bin/env bash
# A smoke run of the benchmark: it must get through every part and print its whole table. Its figures are not judged
# here, as a busy machine would make them fail at random.
set -u
bench=$1
shift
if ! output=$("$bench" --quick "$@" 2>&1) || [[ $output != *"game time / real time"* ]]; then
    echo "The benchmark did not finish its table: $output"
    exit 1
fi
