#!/bin/sh
# Installs what is missing, builds everything and runs the main job on the demo data.
set -eu
cd "$(dirname "$0")/.."
scripts/build.sh
echo "Built the deliverables into build/bin."
