#!/usr/bin/env bash
# Self-test of the layer check: planted includes and links that the table does not allow must fail it
# (scripts/layers_test.py holds the cases).
#   scripts/check-layers-test.sh [root] [<build>/link-graph.txt] [--build <build>]
exec python3 "$(dirname "$0")/layers_test.py" "$@"
