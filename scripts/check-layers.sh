#!/usr/bin/env bash
# Fails when a lower layer includes a header of a layer above it.
#   scripts/check-layers.sh [root]     checks the tree at root (default: this repository)
set -u
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2
status=0

# check <folder> <forbidden include prefixes...>: the folder's files, without the subfolders that have rules
# of their own (the scene-object part of core may use the engine, the client part of data the scene core).
check() {
  local dir=$1; shift
  [ -d "$dir" ] || return 0
  local pattern own
  pattern=$(printf '|%s/' "$@"); pattern="#include \"(${pattern:1})"
  case $dir in
    core) own="^core/scene/" ;;
    data) own="^data/client/" ;;
    *) own="" ;;
  esac
  local hits
  hits=$(grep -rnE "$pattern" "$dir" --include='*.h' --include='*.cpp' |
    { if [ -n "$own" ]; then grep -vE "$own"; else cat; fi; } || true)
  if [ -n "$hits" ]; then
    echo "Layering: $dir must not include $*:"
    echo "$hits"
    status=1
  fi
}

upper="platform net app ui controllers city world battle alliance social heroes shop events tutorial minigame devpanel"
check engine core data model $upper
check core engine data model $upper
check core/scene data model $upper
check data engine model $upper core/scene
check data/client model $upper
check model engine $upper core/scene data/client
# Inside the model: the shared records sit below every other part.
check model/common model/world model/user model/alliance model/records model/trail
# The platform bridge sits above the model and below the connection and the application.
check platform ${upper#platform }
# The application layer never reaches the UI framework or anything above it; the UI framework never
# reaches the screens and scenes above it.
check app ${upper#platform net app }
check ui ${upper#platform net app ui }
# The message codec sits above the model and the platform bridge, below the connection.
check net/codec engine core/scene data/client net/connection ${upper#platform net }
# The game-server connection sits above the codec, below the application and the screens.
check net/connection engine core/scene data/client ${upper#platform net }
# The real-time channel client of the chat sits on the core alone, beside the connection, below the
# controllers.
check net/channel engine core/scene data model platform net/codec net/connection ${upper#platform net }
# The window (engine/sdl) is its own library beside the engine: of the product, only the client executable
# (app/Main.cpp) includes it, and SDL's headers appear nowhere outside it.
dirs=$(for d in engine core data model $upper; do [ -d "$d" ] && echo "$d"; done)
if [ -n "$dirs" ]; then
  hits=$(grep -rnE '#include ("engine/sdl/|<SDL)' $dirs --include='*.h' --include='*.cpp' |
    grep -vE '^(engine/sdl/|app/Main\.cpp:)' || true)
  if [ -n "$hits" ]; then
    echo "Layering: only engine/sdl and app/Main.cpp may include the window or SDL:"
    echo "$hits"
    status=1
  fi
fi
# The feature controllers sit above the application and the connection, below the HUD, the widgets and the
# screens.
check controllers ui ${upper#platform net app ui controllers }
# The client's composition root (client/) joins every layer: of the product, only the client executable
# (app/Main.cpp) includes it (and the whole-client tests, which are not checked here).
dirs=$(for d in engine core data model $upper tools bench fuzz; do [ -d "$d" ] && echo "$d"; done)
if [ -n "$dirs" ]; then
  hits=$(grep -rnE '#include "client/' $dirs --include='*.h' --include='*.cpp' | grep -vE '^app/Main\.cpp:' || true)
  if [ -n "$hits" ]; then
    echo "Layering: only app/Main.cpp may include the client's wiring (client/):"
    echo "$hits"
    status=1
  fi
fi
exit $status
