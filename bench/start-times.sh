#!/usr/bin/env bash
# Starts the game cold RUNS times (default 5) and prints, for each start, the seconds from the process's start
# to its first picture and to "TAP TO PLAY", then the median of each and the machine's load.
#
#     bench/start-times.sh [RUNS] [--save DIR]   # default: a fresh save folder for every start
#
# With no display (no DISPLAY or WAYLAND_DISPLAY) the game draws off screen on the software rasteriser.
# Every start's own steps (window, renderer, session, settings, ...) are kept in build/release/start-times.log.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=5
save=""
while (($#)); do
    case "$1" in
        --save) save="$2"; shift 2 ;;
        *) runs="$1"; shift ;;
    esac
done

game=build/release/quillavex
[[ -x "$game" ]] || { echo "start-times: build the release first ($game is missing)" >&2; exit 1; }
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then export SDL_VIDEODRIVER=offscreen; fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

log=build/release/start-times.log
: > "$log"
pictures=()
prompts=()
for ((i = 1; i <= runs; ++i)); do
    folder="$save"
    [[ -n "$save" ]] || folder="$(mktemp -d "${TMPDIR:-/tmp}/quillavex-start-XXXXXX")"
    out="$("$game" --measure-start --save "$folder")"
    [[ -n "$save" ]] || rm -rf "$folder"
    printf '# start %d\n%s\n' "$i" "$out" >> "$log"
    picture="$(awk '$1 == "start" && $3 == "first" && $4 == "picture" { print $2 }' <<< "$out")"
    prompt="$(awk '$1 == "start" && $3 == "TAP" { print $2 }' <<< "$out")"
    [[ -n "$picture" && -n "$prompt" ]] || { echo "start-times: start $i did not reach TAP TO PLAY:" >&2; echo "$out" >&2; exit 1; }
    pictures+=("$picture")
    prompts+=("$prompt")
    printf 'start %d: first picture %s s, TAP TO PLAY %s s\n' "$i" "$picture" "$prompt"
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf 'median of %d: first picture %s s, TAP TO PLAY %s s (targets 0.5 s and 1.5 s)\n' "$runs" \
    "$(median "${pictures[@]}")" "$(median "${prompts[@]}")"
printf 'load:%s\n' "$(uptime | sed 's/.*load average://')"
