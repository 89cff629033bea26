# Sourced by the run command, the memory measurement and the launch list's refresh: starts the local servers
# (content, distributor, game server and the chat's channel server) on free loopback ports and points a copy
# of the client's resources at them; run_city_client (below) runs the client headless into the city.
#   start_local_servers <build folder> <work folder> [more skarvo-localserver options]
# The work folder gets the server's output and log, the channel certificate, the sample product catalogue,
# the store's key (made anew by the server at each start, readable by the user alone: the client's stand-in
# store signs its purchases with it) and Resources/ (a copy of assets/Resources whose ServerInfo.json names the local distributor). Sets
# distributor_port, chat_endpoint and content_origin; the servers stop when the calling script exits. The game
# lasts as long as the servers unless the options name a game file (--game <file>, --new-game).
# SKARVO_REQUEST_LOG=1 has the game server log each request (route, arguments, answer; no credentials) in
# <work folder>/requests.log, to find what the client was told before a restart.
start_local_servers() {
  local build=$1 work=$2
  shift 2
  if [ "${SKARVO_REQUEST_LOG:-0}" = 1 ]; then
    set -- "$@" --request-log "$work/requests.log"
  fi
  cp -r assets/Resources "$work/Resources"
  "$build/tools/skarvo-localserver" --assets "$build/assets" --key "$build/localserver/skarvo-local-private.pem" \
    --channel-certificate "$work/channel-certificate.pem" --product-catalogue "$work/product-catalogue.json" \
    --store-key "$work/store-key" "$@" >"$work/localserver.out" 2>"$work/localserver.log" &
  local_server_pid=$!
  trap 'kill "$local_server_pid" 2>/dev/null || true; wait "$local_server_pid" 2>/dev/null || true' EXIT
  local _
  for _ in $(seq 1 100); do
    grep -q '^content ' "$work/localserver.out" 2>/dev/null && break
    kill -0 "$local_server_pid" 2>/dev/null || { cat "$work/localserver.log" >&2; exit 1; }
    sleep 0.1
  done
  grep -q '^content ' "$work/localserver.out" || { echo "skarvo-localserver did not start" >&2; exit 1; }
  distributor_port=$(sed -n 's/^distributor 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/localserver.out")
  chat_endpoint=$(sed -n 's/^channel \(127\.0\.0\.1:[0-9]*\)$/\1/p' "$work/localserver.out")
  content_origin=$(sed -n 's/^content \(http:\/\/127\.0\.0\.1:[0-9]*\)$/\1/p' "$work/localserver.out")
  printf '[{"Address": "127.0.0.1", "Port": %s}]\n' "$distributor_port" >"$work/Resources/ServerInfo.json"
}

# Before run_city_client: builds the release tree first when asked (yes), then empties the work folder and
# starts the local servers playing a returning player.
#   prepare_city_run <build folder> <work folder> <yes|no>
prepare_city_run() {
  if [ "$3" = yes ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j "${SKARVO_JOBS:-2}" >/dev/null
  fi
  rm -rf "$2"
  mkdir -p "$2/home"
  start_local_servers "$1" "$2" --player returning
}

# Runs the client headless as far as the city against the servers start_local_servers started, its caches,
# preferences and reports in <work folder>/home (never the user's own folders); the run named "cold" empties
# the bundle cache first. The command is the client executable, or a wrapper and its options before it
# (valgrind ...), and may end with more client options; the servers' options and the memory report follow it.
# The client's output and log go to <work folder>/<run>.out and .log; exits unless it reached the city.
#   run_city_client <build folder> <work folder> <run> <memory report file> <command ...>
run_city_client() {
  local build=$1 work=$2 run=$3 report=$4
  shift 4
  [ "$run" = cold ] && rm -rf "$work/home/cache"
  env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_CACHE_HOME="$work/home/cache" \
    XDG_DATA_HOME="$work/home/data" XDG_STATE_HOME="$work/home/state" \
    SKARVO_STANDIN_CATALOGUE="$work/product-catalogue.json" SKARVO_STANDIN_STORE_KEY="$work/store-key" \
    "$@" --headless --resources "$work/Resources" --keys "$build/assets" \
    --content-origin "$content_origin" --chat-endpoint "$chat_endpoint" \
    --chat-certificate "$work/channel-certificate.pem" --memory-report "$report" \
    >"$work/$run.out" 2>"$work/$run.log" || { tail -20 "$work/$run.log" >&2; exit 1; }
  grep -q 'in the city' "$work/$run.out" || { echo "the $run run did not reach the city" >&2; exit 1; }
}
