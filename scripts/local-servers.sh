# Sourced by the run command and the memory measurement: starts the local servers (content, distributor,
# game server and the chat's channel server) on free loopback ports and points a copy of the client's
# resources at them.
#   start_local_servers <build folder> <work folder> [more skarvo-localserver options]
# The work folder gets the server's output and log, the channel certificate, the sample product catalogue
# and Resources/ (a copy of assets/Resources whose ServerInfo.json names the local distributor). Sets
# distributor_port, chat_endpoint and content_origin; the servers stop when the calling script exits.
start_local_servers() {
  local build=$1 work=$2
  shift 2
  cp -r assets/Resources "$work/Resources"
  "$build/tools/skarvo-localserver" --assets "$build/assets" --key "$build/localserver/skarvo-local-private.pem" \
    --channel-certificate "$work/channel-certificate.pem" --product-catalogue "$work/product-catalogue.json" \
    "$@" >"$work/localserver.out" 2>"$work/localserver.log" &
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
