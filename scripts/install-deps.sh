#!/usr/bin/env bash
# Installs the Debian packages a command needs, when they are missing. Safe to run again.
#   scripts/install-deps.sh run    what scripts/run.sh needs: the tool chain, the build and runtime libraries
#   scripts/install-deps.sh test   what scripts/test.sh needs: the above, plus the test, fuzz and benchmark
#                                  packages (the default)
# A new dependency goes in the list of the first command that needs it: a library the client links goes in
# run_packages, a package only the tests, fuzz targets or benchmarks use goes in test_packages.
set -euo pipefail

# The tool chain and the libraries the client builds and runs with.
run_packages=(
  cmake ninja-build g++
  zlib1g-dev libdeflate-dev pkg-config libssl-dev libpng-dev libsqlite3-dev
  nlohmann-json3-dev libasio-dev libcpp-httplib-dev libcli11-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core fonts-noto-cjk libwebsocketpp-dev
)

# Only for the test command: the test and benchmark frameworks, and clang with its sanitizer and libFuzzer
# runtimes for the fuzz targets.
test_packages=(
  googletest libgtest-dev libgmock-dev
  libbenchmark-dev
  clang libclang-rt-dev
  protobuf-compiler libprotobuf-dev
  xvfb xauth
)

command=${1:-test}
case $command in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

cmd=(apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get update && ${cmd[*]}" >&2
  exit 1
fi

# Another package manager may hold the package system (a fresh machine runs its own updates first): wait
# for it, for a bounded time, rather than fail at once. apt-get itself waits as long for a lock taken between
# the wait and its own start.
timeout=${SKARVO_APT_LOCK_TIMEOUT:-600}
"$(dirname "$0")/wait-for-package-lock.sh" "$timeout"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout="$timeout" update -qq
apt-get -o DPkg::Lock::Timeout="$timeout" install -y --no-install-recommends "${missing[@]}"
