#!/usr/bin/env bash
# The save folder on a really full file system: a small tmpfs of our own, mounted in a user and mount
# namespace (no root needed where the kernel allows them; skipped, exit 77, where it does not).
#   1. With room, a level is won and saved.
#   2. The disk is filled. The game starts all the same, on the old save, tells the player once in plain
#      words and plays on; no save gets through, and the file stays as it was.
#   3. While the game plays on, space returns: the next save succeeds, and a restart shows what was played.
set -euo pipefail
playtest=$1
if [[ "${QV_FULL_DISK_INSIDE:-}" != 1 ]]; then
    if ! unshare --user --map-root-user --mount true 2>/dev/null; then
        echo "no user namespaces here: a full file system cannot be made without root"
        exit 77
    fi
    exec unshare --user --map-root-user --mount env QV_FULL_DISK_INSIDE=1 "$0" "$@"
fi

work=$(mktemp -d)
trap 'umount "$work/save" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
mkdir save
mount -t tmpfs -o size=2m tmpfs save
run() { "$playtest" --save save --seed 7 --clock 2027-12-30T09:00 "$@"; }
fail() { echo "$*"; exit 1; }
field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p" | tail -1; }
fill() { dd if=/dev/zero of=save/filler bs=4k 2>/dev/null || true; }

# 1. With room.
printf 'play 1\nstate\n' | run - > first.txt
saved_level=$(field level < first.txt)
saved_gems=$(field gems < first.txt)
[[ $saved_level == 1 ]] || fail "the first level was not saved: $(tail -1 first.txt)"
cp save/preferences.db before.db

# 2. Full: the game starts on the old save, says so once, and plays on without a logged error.
fill
[[ $(df --output=avail save | tail -1) -eq 0 ]] || fail "the file system did not fill up"
cat > full.play <<'PLAY'
expect level 1 3
expect texts "Your phone is out of space, so your progress is not being saved. Free up some space to keep it." 20
play 2
state
PLAY
run full.play > full.txt 2> full-err.txt || fail "the game stopped on the full disk: $(cat full-err.txt)"
grep -q '"level":3' full.txt || fail "the game did not play on: $(tail -1 full.txt)"
! grep -q 'Your phone is out of space' <(tail -1 full.txt) || fail "the notice stayed up"
[[ $(grep -c "the player is told" full-err.txt) -eq 1 ]] || fail "the player is to be told once: $(cat full-err.txt)"
# The file holds the first level's save, whole: nothing of the refused saves got in.
printf 'expect level %s 3\nexpect gems %s\n' "$saved_level" "$saved_gems" | run - > /dev/null 2>&1 ||
    fail "the old save is not readable on the full disk"
cmp -s save/preferences.db before.db || fail "a refused save changed the file"

# 3. Space returns while the game plays: the filler goes after the first level of three.
cat > returns.play <<'PLAY'
play 3
state
PLAY
run returns.play > returns.txt 2> returns-err.txt &
game=$!
while ! grep -q '"attempts"' returns.txt 2>/dev/null; do
    kill -0 $game 2>/dev/null || break
    sleep 0.05
done
rm -f save/filler
wait $game || fail "the game failed as space returned: $(cat returns-err.txt)"
sqlite3 save/preferences.db 'PRAGMA integrity_check' | grep -qx ok || fail "the store is damaged"
played_level=$(field level < returns.txt)
played_gems=$(field gems < returns.txt)
printf 'expect level %s 3\nexpect gems %s\n' "$played_level" "$played_gems" | run - > /dev/null 2> after-err.txt ||
    fail "what was played once space returned is not saved: $(cat after-err.txt)"
echo "the full disk held: the old save stayed whole, the player was told once, and saving resumed (level $played_level)"
