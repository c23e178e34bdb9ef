#!/usr/bin/env bash
#   random-input.sh PLAYTEST SECONDS SEED...
# Random touches over every screen: for each seed, SECONDS of game time in turns of a minute of random taps,
# double taps, drags and focus changes (half of them on buttons). After every third turn, and at the end, the
# bot plays one level from wherever the touches left the game, which it must manage within its two minutes:
# no screen may be left without a way on. (A level a turn would take an hour's run past the levels the bot can
# win.) A day passes now and then, so that the screens of a new day come too. The run must log no error, and
# its save must load cleanly in a new start.
set -euo pipefail
playtest=$1 seconds=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
for seed in "$@"; do
    rm -rf save
    {
        for ((done = 0, turn = 0; done < seconds; done += 60, turn++)); do
            echo "monkey $((seconds - done < 60 ? seconds - done : 60))"
            if (( turn % 3 == 0 )); then echo "play 1"; fi
            if (( turn % 4 == 3 )); then echo "clock +1d"; fi
        done
        echo "play 1"
        echo "state"
    } > random.play
    "$playtest" --save save --seed "$seed" --clock 2027-12-30T09:00 random.play > out.txt 2> err.txt ||
        { echo "seed $seed: $(tail -1 err.txt)"; exit 1; }
    # The save loads: a new start reads every key without a warning and reaches a level.
    printf 'expect levelState Idle 10\nstate\n' | "$playtest" --save save --seed "$seed" --clock 2028-01-30T09:00 - \
        > again.txt 2> again-err.txt || { echo "seed $seed: the save does not load: $(tail -1 again-err.txt)"; exit 1; }
    if [[ -s again-err.txt ]]; then
        echo "seed $seed: the save loads with complaints:"
        cat again-err.txt
        exit 1
    fi
    echo "seed $seed: ${seconds} s of random touches, $(grep -c '"attempts"' out.txt) levels, the save loads"
done
