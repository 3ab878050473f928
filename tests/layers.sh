#!/usr/bin/env bash
# Fails when a room includes one that comes after it.
set -u
cd "$(dirname "$0")/.."

rooms=(engine platform Classes/{core,ui,adventure,versus,map,frontend,online,tester} app tools tests)
status=0
for ((i = 0; i < ${#rooms[@]}; i++)); do
    for later in "${rooms[@]:i+1}"; do
        grep -rn --include='*.h' --include='*.cpp' "#include \"$later/" "${rooms[i]}" && status=1
    done
done
exit $status
