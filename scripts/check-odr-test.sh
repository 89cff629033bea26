#!/usr/bin/env bash
# The one-definition check's own test: planted pairs of classes of one name must fail it, clean objects
# must pass (scripts/odr_test.py holds the cases).
#   scripts/check-odr-test.sh [c++ compiler]
exec python3 "$(dirname "$0")/odr_test.py" "$@"
