#!/usr/bin/env bash
# The kill and lock harnesses at length: bash scripts/kill-harness.sh [ROUNDS] [KILLS_PER_ROUND] [JOBS]
# (CI runs short forms as the e2e.kill_harness and e2e.lock_harness tests.) Builds the release
# preset, then plays ROUNDS rounds of progress, killing the game before each commit and
# KILLS_PER_ROUND times at random moments; then JOBS lanes of ROUNDS rounds each under another
# process's lock on the store.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null && cmake --build --preset release >/dev/null
KILL_ROUNDS=${1:-30} KILLS_PER_ROUND=${2:-300} KILL_JOBS=${3:-$(nproc)} \
  bash tests/e2e/kill_harness.sh build/release/app/stunthaul tests/e2e
LOCK_ROUNDS=${1:-30} LOCK_LANES=${3:-$(nproc)} LOCK_MIN_CHANGES=0 \
  bash tests/e2e/lock_harness.sh build/release/app/stunthaul tests/e2e
