#!/usr/bin/env bash
# Fails when a folder of src/ includes one that it does not stand on, or a library that is another folder's business.
set -euo pipefail
cd "$(dirname "$0")/../src"

base='platform|engine|framework'
declare -A may_include=(
    [platform]='platform'
    [engine]='platform|engine'
    [framework]="$base"
    [services]="$base|services"
    [puzzle]="$base|puzzle"
    [progression]="$base|services|puzzle|progression"
    [garden]="$base|services|puzzle|progression|garden"
    [play]="$base|services|puzzle|progression|garden|play"
    [home]="$base|services|puzzle|progression|garden|play|home"
    [bricks]="$base|services|bricks"
    [app]='[a-z]+'
)

strays=$(
    for floor in */; do
        floor=${floor%/}
        grep -rnE '^#include "' "$floor" | grep -vE "#include \"(${may_include[$floor]:-$floor})/" || true
    done
    grep -rnE '^#include <(SDL|AL/|al\.h|alc\.h|unicode/)' . | grep -v '^\./platform/' || true
    grep -rnE '^#include <(cairo|pango|librsvg|pixman|fontconfig)' . | grep -v '^\./engine/render/' || true
)

if [[ -n $strays ]]; then
    echo "These includes point the wrong way (docs/architecture.md has the floors):" >&2
    echo "$strays" >&2
    exit 1
fi
