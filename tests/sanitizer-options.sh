#!/usr/bin/env bash
# Each sanitized program must keep the leak checker off the thread-local storage of libraries loaded at run time
# without help from the environment, and still let the environment's own options have the last word.
set -u
unset DISPLAY WAYLAND_DISPLAY

# The sanitizer's value of a flag, as the program prints it when asked for help, after doing something harmless.
flag_value() {
    local program=$1 options=$2 flag=$3 harmless
    case $(basename "$program") in
        *-tests) harmless=--gtest_list_tests ;;
        quillmoor-server) harmless=--help ;;
        *) harmless=--version ;;
    esac
    ASAN_OPTIONS=$options "$program" "$harmless" 2>&1 </dev/null |
        grep -A1 -x $'\t'"$flag" | sed -n 's/.*(Current Value: \(.*\))$/\1/p'
}

status=0
for program in "$@"; do
    value=$(flag_value "$program" help=1 intercept_tls_get_addr)
    if [[ $value != false ]]; then
        echo "$(basename "$program") intercepts __tls_get_addr: the value is \"$value\", not false"
        status=1
    fi
done
value=$(flag_value "$1" help=1:intercept_tls_get_addr=1 intercept_tls_get_addr)
if [[ $value != true ]]; then
    echo "$(basename "$1") does not take intercept_tls_get_addr=1 from the environment: the value is \"$value\""
    status=1
fi
exit $status
