# A level end, a purchase and a gift claim, each under another program's lock on the store held from
# before the game starts for 3 s, 7 s and 60 s: each ends whole (the game plays on, says that progress
# waits, and the change lands once the lock has gone, at the latest at the next start), nothing lost,
# nothing paid twice. Three lanes of three rounds meet every pair once (tests/e2e/lock_harness.sh).
LOCK_LANES=3 LOCK_ROUNDS=3 LOCK_SPANS="3000 7000 60000" LOCK_MIN_CHANGES=6 \
  exec bash "$(dirname "$0")/lock_harness.sh" "$@"
