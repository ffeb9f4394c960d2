#!/usr/bin/env bash
# Configures (once) and builds the suite incrementally in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# Compiler cache entries independent of where the checkout lies.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j"$(nproc)"
