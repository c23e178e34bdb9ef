#!/usr/bin/env bash
# Runs a playtest script with the network watch preloaded and fails on any attempt to reach a network. First it
# proves the watch works: a shell's connection to a local port must be caught.
set -euo pipefail
watch=$1 playtest=$2 script=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QV_NETWORK_LOG=$work/network.log

LD_PRELOAD=$watch bash -c 'exec 3<>/dev/tcp/127.0.0.1/9' 2>/dev/null || true
[[ -s $QV_NETWORK_LOG ]] || { echo "the network watch caught nothing"; exit 1; }
rm -f "$QV_NETWORK_LOG"

cd "$work"
LD_PRELOAD=$watch "$playtest" --seed 7 "$script"
if [[ -s $QV_NETWORK_LOG ]]; then
    echo "the game tried to reach a network:"
    sort "$QV_NETWORK_LOG" | uniq -c
    exit 1
fi
echo "no attempt to reach a network"
