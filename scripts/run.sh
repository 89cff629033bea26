#!/usr/bin/env bash
# Builds the client and runs its main job: the local servers (content, distributor, game server and the
# chat's channel server) start on free loopback ports, the client's built-in server information and its
# chat are pointed at them, its platform stand-in is given the store catalogue of the sample products (unless
# SKARVO_STANDIN_CATALOGUE names another), and the client runs headless from launch to login, logging each
# step of its start-up chain. Bundles are kept in the user's cache folder, so a second run loads them from
# there instead of downloading them again. The game goes on from the last run: the local game server keeps it
# in the user's data folder, beside the client's preferences; --new-game starts a new one (the last one's
# file is set aside beside it).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  cat <<'USAGE'
usage: bash scripts/run.sh [options]
Builds the client and the local servers (release, gcc), starts the servers on loopback and runs the client
against them.
  --new-game              start a new game (the last one's file is set aside beside it)
  --window                run in a window (the default when a display is present)
  --headless              run without a window; it ends a few frames after the login
  --fps N                 frames a second (1 to 1000; 30)
  --frames N              stop after N frames (0: no bound)
  --timeout SECONDS       seconds the launch may take to reach the city
  --replay BATTLE         in the city, replay this battle from its log
  --trace-frames on|off   each frame up to the city: which routines waited on what
  --memory-report FILE    write the process's status and mappings to FILE once in the city
  -h, --help              print this and exit
Environment: SKARVO_DEVELOPER=1 (a developer build), SKARVO_JOBS (build jobs), SKARVO_STANDIN_CATALOGUE.
USAGE
}

new_game=()
client_args=()
while [ $# -gt 0 ]; do
  arg=$1
  shift
  case $arg in
    -h | --help)
      usage
      exit 0
      ;;
    --new-game) new_game=(--new-game) ;;
    --window | --headless) client_args+=("$arg") ;;
    --fps=* | --frames=* | --timeout=* | --replay=* | --trace-frames=* | --memory-report=*) client_args+=("$arg") ;;
    --fps | --frames | --timeout | --replay | --trace-frames | --memory-report)
      if [ $# -eq 0 ]; then
        echo "run.sh: $arg needs a value" >&2
        usage >&2
        exit 2
      fi
      client_args+=("$arg" "$1")
      shift
      ;;
    *)
      echo "run.sh: unknown option $arg" >&2
      usage >&2
      exit 2
      ;;
  esac
done
if [ -n "${XDG_DATA_HOME:-}" ] && [ "${XDG_DATA_HOME:0:1}" = / ]; then
  data_folder="$XDG_DATA_HOME/skarvo"
else
  data_folder="$HOME/.local/share/skarvo"
fi

scripts/install-deps.sh run

# SKARVO_DEVELOPER=1: a developer build (its own build folder) whose configuration switches the developer test
# panel on (the ":)" entry of the lord settings brings it back once minimised).
if [ "${SKARVO_DEVELOPER:-0}" = 1 ]; then
  build=build/release-developer
  cmake --preset release -B "$build" -DSKARVO_DEVELOPER_BUILD=ON >/dev/null
  cmake --build "$build" -j "${SKARVO_JOBS:-$(nproc)}" \
    --target skarvo skarvo-localserver skarvo_local_keys skarvo_sample_bundles
  doodle=on
else
  build=build/release
  cmake --preset release >/dev/null
  cmake --build --preset release -j "${SKARVO_JOBS:-$(nproc)}"
  doodle=off
fi

# Each run command has a run folder of its own (named by its process), so that two at once never empty each
# other's; the folders of run commands that have ended are removed, the last one's kept for its logs.
runs="$build/runs"
mkdir -p "$runs"
for old in "$runs"/*; do
  [ -e "$old" ] || continue
  owner=${old##*/}
  [ "$owner" != $$ ] && kill -0 "$owner" 2>/dev/null && continue
  rm -rf "$old"
done
run="$runs/$$"
mkdir -p "$run"
. scripts/local-servers.sh
start_local_servers "$build" "$run" --doodle-ui "$doodle" --game "$data_folder/local-game.sqlite" \
  ${new_game[@]+"${new_game[@]}"}
cat "$run/localserver.out"

# The game server refuses a step it cannot write to the game file; a full disk is said here too, where the
# player looks, not only in the server's log.
say_full_disk() {
  if grep -q 'the disk is full' "$run/localserver.log" 2>/dev/null; then
    echo "The disk holding the game file ($data_folder) is full: the game server refused the steps it could" \
      "not keep; free some room and play on (see $run/localserver.log)." >&2
  fi
}
status=0
SKARVO_STANDIN_CATALOGUE="${SKARVO_STANDIN_CATALOGUE:-$run/product-catalogue.json}" SKARVO_STANDIN_STORE_KEY="$run/store-key" \
  "$build/client/skarvo" --resources "$run/Resources" --keys "$build/assets" --content-origin "$content_origin" \
  --chat-endpoint "$chat_endpoint" --chat-certificate "$run/channel-certificate.pem" \
  ${client_args[@]+"${client_args[@]}"} || status=$?
say_full_disk
exit "$status"
