#!/usr/bin/env bash
# Fails on an include that runs against the direction in which the folders of src/ depend on each other.
set -euo pipefail
cd "$(dirname "$0")/../src"

declare -A may_use=([table]='results|help|cards|platform' [help]='cards|platform' [results]=platform
                    [cards]=platform [platform]=platform)
status=0
for folder in */; do
    folder="${folder%/}"
    if grep -rn '^#include "' "$folder" | grep -Ev "#include \"($folder|${may_use[$folder]})/"; then
        status=1
    fi
done
exit "$status"
