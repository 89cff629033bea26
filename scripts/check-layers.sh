#!/usr/bin/env bash
# The layer check: every include of the tree and every link of a build against the layer table
# (scripts/layers.txt); scripts/layers.py says how.
#   scripts/check-layers.sh [root] [<build>/link-graph.txt] [--build <build>]
# Without a link graph only the includes as written are checked; with the build tree also what its compiler
# read for every object, which target compiled which source, and the symbols its libraries need. Exit 1 on a fault, 2 on an unreadable table or graph.
exec python3 "$(dirname "$0")/layers.py" "$@"
