#!/usr/bin/env bash
# The layer check: every include of the tree and every link of a build against the layer table
# (scripts/layers.txt); scripts/layers.py says how.
#   scripts/check-layers.sh [root] [<build>/link-graph.txt]
# Without a link graph only the includes are checked. Exit 1 on a fault, 2 on an unreadable table or graph.
exec python3 "$(dirname "$0")/layers.py" "$@"
