#!/usr/bin/env bash
# Lays out a working folder for Corvan from the shipped resources of this source tree:
#   <folder>/Corvan/{config,flight,snapshot}  and  <folder>/Corvan/faadata (the database)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:?usage: make-demo-folder.sh folder}
"$top/scripts/corvan-setup-folder" --from "$top/resources" "$folder/Corvan"
