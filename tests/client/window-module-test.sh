#!/usr/bin/env bash
# The client executable as shipped: it links no SDL library (a headless run maps none), and it opens its
# window through the window module next to it (the module binds to the executable's engine at load, so a
# symbol the executable does not export fails here). Run under scripts/with-xvfb.sh.
#   tests/client/window-module-test.sh <skarvo executable>
set -u
client=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# No servers: a few frames of the start-up chain are enough to open the window and close it again.
run() {
  HOME="$home" XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
    SDL_AUDIODRIVER=dummy "$client" "$@" --resources "$home" --timeout 30 >"$home/out" 2>"$home/err"
}

if readelf -d "$client" | grep -i 'NEEDED.*sdl'; then fail "the executable links SDL"; fi

run --headless --frames=3 || { cat "$home/err" >&2; fail "the headless run failed"; }
grep -q 'running headless' "$home/err" || { cat "$home/err" >&2; fail "the run was not headless"; }

LD_DEBUG=bindings LD_DEBUG_OUTPUT="$home/bindings" run --window --frames=3 ||
  { cat "$home/err" >&2; fail "the window run failed"; }
if grep -q 'cannot open the window' "$home/err"; then cat "$home/err" >&2; fail "no window"; fi
if grep -q 'running headless' "$home/err"; then fail "the window run ran headless"; fi
# The input the window writes is the one the game reads: the module's copy of the engine's inline state
# gives way to the executable's.
for symbol in _ZN5Motor5Input7touchesE _ZN5Motor11Application13quitRequestedE; do
  grep -h "binding file [^ ]*skarvo-window.so .* to [^ ]*$(basename "$client") .*\`$symbol'" "$home"/bindings.* \
    >/dev/null || fail "the module does not use the executable's $symbol"
done

# A module that cannot be had is a clear refusal, not a crash: a copy of the executable without it.
mkdir "$home/alone"
cp "$client" "$home/alone/skarvo"
client="$home/alone/skarvo"
if run --window --frames=3; then fail "the window run without its module succeeded"; fi
grep -q 'cannot open the window: cannot load the window module' "$home/err" ||
  { cat "$home/err" >&2; fail "no reason given for the missing module"; }
echo "window module: headless without SDL, the window through the module, a missing module refused"
