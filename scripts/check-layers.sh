#!/usr/bin/env bash
# Fails when a lower layer includes a header of a layer above it.
set -u
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2
status=0

# The part of a layer that may reach one step further down: the scene-object part of core uses the
# engine, the client part of data (loader, data manager) uses core/scene and the engine.
exempt_of() {
  case $1 in
    core) echo "core/scene/" ;;
    data) echo "data/client/" ;;
    *) echo "" ;;
  esac
}

# check <folder> <forbidden include prefixes...>
check() {
  local dir=$1; shift
  [ -d "$dir" ] || return 0
  local pattern exempt
  pattern=$(printf '|%s/' "$@"); pattern="#include \"(${pattern:1})"
  exempt=$(exempt_of "$dir")
  local hits
  hits=$(grep -rnE "$pattern" "$dir" --include='*.h' --include='*.cpp' |
    { if [ -n "$exempt" ]; then grep -v "^$exempt"; else cat; fi; } || true)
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
check data/client model $upper
check model engine $upper core/scene data/client
# The platform bridge sits above the model and below the connection and the application.
check platform ${upper#platform }
# The message codec sits above the model and the platform bridge, below the connection.
check net/codec engine core/scene data/client net/connection ${upper#platform net }
# The game-server connection sits above the codec, below the application and the screens.
check net/connection engine core/scene data/client ${upper#platform net }
exit $status
