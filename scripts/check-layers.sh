#!/usr/bin/env bash
# Fails when a lower layer includes a header of a layer above it.
set -u
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2
status=0

# check <folder> <forbidden include prefixes...>
check() {
  local dir=$1; shift
  [ -d "$dir" ] || return 0
  local pattern
  pattern=$(printf '|%s/' "$@"); pattern="#include \"(${pattern:1})"
  local hits
  hits=$(grep -rnE "$pattern" "$dir" --include='*.h' --include='*.cpp' | grep -v "^$dir/scene/" || true)
  if [ -n "$hits" ]; then
    echo "Layering: $dir must not include $*:"
    echo "$hits"
    status=1
  fi
}

upper="platform net app ui controllers city world battle alliance social heroes shop events tutorial minigame devpanel"
check engine core data model $upper
check core engine data model $upper
check data engine model $upper core/scene
check model engine $upper core/scene
exit $status
