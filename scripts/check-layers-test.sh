#!/usr/bin/env bash
# Self-test of check-layers.sh: in a temporary copy of the layered folders, each planted include below must
# fail the check (and be named in its output), and each allowed one must pass.
set -u
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
check="$root/scripts/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A fresh copy of the tree's layered folders, with one extra file holding one include.
plant() {
  local file=$1 include=$2
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  for dir in engine core data model; do
    [ -d "$root/$dir" ] && cp -r "$root/$dir" "$work/tree/"
  done
  if [ -n "$file" ]; then
    mkdir -p "$work/tree/$(dirname "$file")"
    printf '#pragma once\n#include "%s"\n' "$include" >"$work/tree/$file"
  fi
}

expect_fail() {
  plant "$1" "$2"
  local output
  if output=$(bash "$check" "$work/tree" 2>&1); then
    echo "FAIL: $1 including $2 passed the layer check"
    failures=$((failures + 1))
  elif ! grep -q "$1" <<<"$output"; then
    echo "FAIL: the layer check refused $1 including $2 without naming it:"
    echo "$output"
    failures=$((failures + 1))
  fi
}

expect_pass() {
  plant "$1" "$2"
  local output
  if ! output=$(bash "$check" "$work/tree" 2>&1); then
    echo "FAIL: ${1:-the unchanged tree} ${2:+including $2 }failed the layer check:"
    echo "$output"
    failures=$((failures + 1))
  fi
}

expect_pass "" ""
expect_pass core/scene/Planted.h engine/GameObject.h
expect_pass data/client/Planted.h core/scene/Singleton.h
expect_pass model/user/Planted.h data/Item.h

expect_fail engine/Planted.h core/Logger.h
expect_fail core/Planted.h engine/GameObject.h
expect_fail core/Planted.cpp data/Item.h
expect_fail core/scene/Planted.h model/user/User.h
expect_fail core/scene/Planted.cpp data/Item.h
expect_fail core/scene/Planted.h net/Connection.h
expect_fail data/Planted.h core/scene/Singleton.h
expect_fail data/Planted.h model/user/User.h
expect_fail data/client/Planted.h model/user/User.h
expect_fail data/client/Planted.h app/App.h
expect_fail model/user/Planted.h engine/GameObject.h
expect_fail model/world/Planted.h data/client/DataManager.h
expect_fail model/Planted.h ui/Widget.h
expect_fail model/common/Planted.h model/world/March.h
expect_pass model/user/Planted.cpp model/world/March.h
expect_pass model/world/Planted.cpp model/common/UserAppearance.h
expect_pass app/Main.cpp client/ClientRun.h
expect_fail app/Planted.cpp client/ClientWiring.h
expect_fail controllers/Planted.h client/ClientWiring.h
expect_fail ui/popups/Planted.cpp client/ClientRun.h
expect_fail tools/Planted.cpp client/ClientWiring.h

if [ "$failures" -ne 0 ]; then
  echo "$failures layer-check cases failed"
  exit 1
fi
echo "layer check self-test passed"
