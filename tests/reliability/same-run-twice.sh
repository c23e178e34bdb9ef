#!/usr/bin/env bash
# The same seed, clock and script give the same game: two runs in fresh folders play the first eight levels
# (regular, boss, bonus and gym levels) with random touches between them, and must print the same states and
# leave the same save, byte for byte.
set -euo pipefail
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cat > run.play <<'PLAY'
play 2
state
monkey 20
state
play 3
state
clock +1d
monkey 20
play 3
state
PLAY
for run in a b; do
    mkdir "$run"
    "$playtest" --save "$run/save" --seed 11 --clock 2027-12-30T09:00 run.play > "$run/out.txt"
done
grep -q '"type":"Boss"' a/out.txt && grep -q '"type":"Bonus"' a/out.txt && grep -q '"type":"Gym"' a/out.txt ||
    { echo "the run did not reach every level type:"; cat a/out.txt; exit 1; }
diff a/out.txt b/out.txt > /dev/null || { echo "the two runs printed different states:"; diff a/out.txt b/out.txt | head -20; exit 1; }
cmp a/save/preferences.db b/save/preferences.db || {
    echo "the two saves differ:"
    diff <(sqlite3 a/save/preferences.db .dump) <(sqlite3 b/save/preferences.db .dump) | head -20
    exit 1
}
echo "the same run twice: $(grep -c '"attempts"' a/out.txt) levels, the same states and the same save"
