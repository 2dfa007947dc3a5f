#!/usr/bin/env bash
# Lays out a working folder for Corvan from the shipped resources:
#   <folder>/Corvan/{config,flight,snapshot}  and  <folder>/Corvan/faadata (the database)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:?usage: make-demo-folder.sh folder}
mkdir -p "$folder/Corvan/config" "$folder/Corvan/flight" "$folder/Corvan/snapshot" "$folder/Corvan/faadata"
copy_new() {  # copies a resource folder without overwriting what a pilot changed
    local from=$1 to=$2
    [ -d "$from" ] || return 0
    find "$from" -maxdepth 1 -type f -print0 | while IFS= read -r -d '' file; do
        [ -e "$to/$(basename "$file")" ] || cp "$file" "$to/"
    done
}
copy_new "$top/resources/config" "$folder/Corvan/config"
copy_new "$top/resources/flight" "$folder/Corvan/flight"
copy_new "$top/resources/faadata" "$folder/Corvan/faadata"
copy_new "$top/resources/fonts" "$folder/Corvan"
