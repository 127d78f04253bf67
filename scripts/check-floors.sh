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

# The table itself must leave no circle: a floor that another may include may not include that one back.
for floor in "${!may_include[@]}"; do
    for other in "${!may_include[@]}"; do
        [[ $floor == "$other" || $floor == app || $other == app ]] && continue
        if [[ $other =~ ^(${may_include[$floor]})$ && $floor =~ ^(${may_include[$other]})$ ]]; then
            echo "The floors $floor and $other may include each other" >&2
            exit 1
        fi
    done
done

strays=$(
    for floor in */; do
        floor=${floor%/}
        grep -rnE '^#include "' "$floor" | grep -vE "#include \"(${may_include[$floor]:-$floor})/" || true
    done
    grep -rnE '^#include <(SDL|X11/|AL/|al\.h|alc\.h|unicode/)' . | grep -v '^\./platform/' || true
    grep -rnE '^#include <(cairo|pango|librsvg|pixman|fontconfig)' . | grep -v '^\./engine/render/' || true
)

if [[ -n $strays ]]; then
    echo "These includes point the wrong way (docs/architecture.md has the floors):" >&2
    echo "$strays" >&2
    exit 1
fi
