#!/usr/bin/env bash
# Runs a program that loses a block. Its sanitizer's own options must leave the leak checker on to say so and fail.
set -u
unset ASAN_OPTIONS LSAN_OPTIONS
output=$("$1" 2>&1)
status=$?
if [[ $status == 0 || $output != *"LeakSanitizer: detected memory leaks"* || $output != *"64 byte(s) leaked"* ]]; then
    echo "Expected the leak checker to report 64 bytes and fail, but the status was $status: $output"
    exit 1
fi
