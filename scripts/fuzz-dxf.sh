#!/bin/sh
# Fuzzes the shape loader's DXF reader (scripts/fuzz.sh dxf).
# Usage: scripts/fuzz-dxf.sh [seconds]
exec "$(dirname "$0")/fuzz.sh" dxf "$@"
