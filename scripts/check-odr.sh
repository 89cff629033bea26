#!/usr/bin/env bash
# The one-definition check: no two classes of the product libraries share a qualified name (scripts/odr.py
# says how it reads the objects of a build and the product's sources).
#   scripts/check-odr.sh <build>
# Exit 1 on a finding, 2 on a bad call or a build without the product's objects.
exec python3 "$(dirname "$0")/odr.py" "$@"
