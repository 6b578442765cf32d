#!/usr/bin/env bash
# Builds fgsim and the deliverable it names, then runs fgsim with the arguments on the simulated
# board:   ./try.sh Velmora list
# As root it first installs what the build needs when it is missing (cmake, g++, make); as another
# user it names what is missing. Tests and benchmarks are neither needed nor built.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
require_packages cmake g++ make

DELIVERABLES=(Velmora Tresquin Durnast Ombrelt Kivvel)
targets=(fgsim)
if (($#)) && [[ " ${DELIVERABLES[*]} " == *" $1 "* ]]; then
  targets+=("$1")
else
  targets+=("${DELIVERABLES[@]}")
fi
echo "building ${targets[*]} (a minute or two the first time)" >&2
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target "${targets[@]}" >/dev/null
exec build/default/out/fgsim "$@"
