#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the installed game from an unrelated folder with a fresh
# home: it must read the installed assets (a broken installed settings file is reported by its installed path),
# run cleanly until asked to quit, and keep its save in the user's data folder only.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/quillavex share/applications/quillavex.desktop share/icons/hicolor/scalable/apps/quillavex.svg \
            share/icons/hicolor/256x256/apps/quillavex.png share/quillavex/assets/settings/LevelsSettings.json; do
    [[ -e $prefix/$file ]] || { echo "not installed: $file"; exit 1; }
done
grep -q '^Exec=quillavex$' "$prefix/share/applications/quillavex.desktop" || { echo "desktop entry: no Exec line"; exit 1; }
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$prefix/share/applications/quillavex.desktop"; fi

mkdir -p "$work/home" "$work/elsewhere"
cd "$work/elsewhere"
run() {
    env -u QV_ASSETS HOME="$work/home" XDG_DATA_HOME="$work/home/data" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        timeout --preserve-status -s TERM "$1" "$prefix/bin/quillavex" --size 270x480 > "$work/out.txt" 2>&1
}

settings=$prefix/share/quillavex/assets/settings/LevelsSettings.json
cp "$settings" "$work/settings.json"
echo '{"NotASetting": 1}' > "$settings"
if run 20; then echo "the installed game ignored its broken installed settings"; cat "$work/out.txt"; exit 1; fi
grep -q "$settings" "$work/out.txt" || { echo "the error does not name the installed file:"; cat "$work/out.txt"; exit 1; }
cp "$work/settings.json" "$settings"

# SIGTERM asks SDL to quit: a clean run ends with 0.
run 6 || { echo "the installed game did not run cleanly:"; cat "$work/out.txt"; exit 1; }
[[ -f $work/home/data/Quillavex/Quillavex/preferences.db ]] || { echo "no save in the user's data folder"; exit 1; }
stray=$(find "$work/elsewhere" "$prefix" -name 'preferences.db' -o -name 'services.log' | head -1)
[[ -z $stray ]] || { echo "a save was written outside the user's data folder: $stray"; exit 1; }
echo "installed game ran from $work/elsewhere"
