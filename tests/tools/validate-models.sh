#!/usr/bin/env bash
# Checks every baked model against the glTF 2.0 format with the reference validator, installed from
# the npm registry into the build folder on first use.
# usage: validate-models.sh ASSETS_DIR VALIDATOR_DIR
set -euo pipefail
assets=$1
validator=$2
here=$(cd "$(dirname "$0")" && pwd)
if [[ ! -d "$validator/node_modules/gltf-validator" ]]; then
    mkdir -p "$validator"
    (cd "$validator" && npm install --no-audit --no-fund --silent gltf-validator >/dev/null)
fi
mapfile -t files < <(find "$assets/models" -name '*.glb' | sort)
if [[ ${#files[@]} -eq 0 ]]; then
    echo "no baked models under $assets/models" >&2
    exit 1
fi
exec node "$here/validate-gltf.js" "$validator" "${files[@]}"
