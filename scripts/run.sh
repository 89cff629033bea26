#!/usr/bin/env bash
# Builds the client and runs its main job: the local servers (content, distributor, game server and the
# chat's channel server) start on free loopback ports, the client's built-in server information and its
# chat are pointed at them, its platform stand-in is given the store catalogue of the sample products (unless
# SKARVO_STANDIN_CATALOGUE names another), and the client runs headless from launch to login, logging each
# step of its start-up chain. Bundles are kept in the user's cache folder, so a second run loads them from
# there instead of downloading them again.
set -euo pipefail
cd "$(dirname "$0")/.."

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

run="$build/run"
rm -rf "$run"
mkdir -p "$run"
. scripts/local-servers.sh
start_local_servers "$build" "$run" --doodle-ui "$doodle"
cat "$run/localserver.out"

SKARVO_STANDIN_CATALOGUE="${SKARVO_STANDIN_CATALOGUE:-$run/product-catalogue.json}" \
  "$build/client/skarvo" --resources "$run/Resources" --keys "$build/assets" --content-origin "$content_origin" \
  --chat-endpoint "$chat_endpoint" --chat-certificate "$run/channel-certificate.pem" "$@"
