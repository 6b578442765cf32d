#!/usr/bin/env bash
# Runs the Windows fgsim and the Linux fgsim on the same commands for all five deliverables and
# fails on the first line that differs, carriage returns aside: list, info and xml; a save after a
# sequence of sets that goes through the tick and rate conversions with values between ticks; and a
# set of the trigger rate (the line period on line scan) at each of its listed limits. The outputs
# stay in windows-vs-linux beside WINDOWS_OUT.
# Usage: scripts/windows_matches_linux.sh LINUX_OUT WINDOWS_OUT LOADER
#   LINUX_OUT, WINDOWS_OUT: output folders holding fgsim and the deliverables; LOADER: the Wine
#   loader that starts WINDOWS_OUT/fgsim.exe (WINEPREFIX and WINEDEBUG come from the environment).
set -euo pipefail
(($# == 3)) || { echo "usage: $0 LINUX_OUT WINDOWS_OUT LOADER" >&2; exit 2; }
LINUX_OUT=$(cd "$1" && pwd) WINDOWS_OUT=$(cd "$2" && pwd) LOADER=$3
NAMES=(Velmora Tresquin Durnast Ombrelt Kivvel)

# The sequence: each set is followed by a get, so that a value read back to its last bit shows.
# A deliverable takes the lines whose parameter it lists; the order puts each set where it is taken
# (the LUT switched on before its processing values, the pulse form within the trigger period).
SEQUENCE=$(cat <<'EOF'
FG_LUT_ENABLE 1
FG_LUT_TYPE 3
FG_PROCESSING_GAMMA 1.37
FG_TRIGGER_FRAMESPERSECOND 1000
FG_TRIGGER_PULSEFORMGEN0_WIDTH 123.4567
FG_TRIGGER_PULSEFORMGEN0_DELAY 7.0031
FG_TRIGGERIN_DEBOUNCE 1.01
FG_TRIGGER_FRAMESPERSECOND 3333.3333
FG_LINETRIGGERMODE 2
FG_LINETRIGGERDEBOUNCING 1.0037
FG_LINEPERIODE 100.0037
FG_LINEEXPOSURE 50.0013
FG_LINETRIGGERDELAY 3.3333
FG_CAMERASIMULATOR_FRAMERATE 33.3333
FG_CAMERASIMULATOR_LINERATE 0.1
FG_CAMERASIMULATOR_LINERATE 12345.678
EOF
)
# The parameter whose listed limits are set: the first of these that a deliverable lists.
RATE_PARAMETERS=(FG_TRIGGER_FRAMESPERSECOND FG_LINEPERIODE)

# Kept beside the Windows output folder, for a look at what differed.
WORK=$(dirname "$WINDOWS_OUT")/windows-vs-linux
rm -rf "$WORK"

# run <side> <case> <deliverable> <fgsim words...>: runs fgsim in a fresh folder of its own and keeps
# its output, its messages, its exit code and any file it saved, each line without a trailing \r.
run() {
  local side=$1 case=$2 name=$3 dir rc=0
  shift 3
  dir=$WORK/$side/$name/$case
  mkdir -p "$dir/files"
  if [[ $side == linux ]]; then
    (cd "$dir/files" && "$LINUX_OUT/fgsim" "$name" "$@" >../out.txt 2>../err.txt) || rc=$?
  else
    (cd "$dir/files" && "$LOADER" "$WINDOWS_OUT/fgsim.exe" "$name" "$@" >../out.txt 2>../err.txt) || rc=$?
  fi
  echo "exit $rc" >>"$dir/out.txt"
  sed -i 's/\r$//' "$dir/out.txt" "$dir/err.txt"
}

# listed <list file> <parameter>: the line of a parameter in fgsim's list.
listed() { grep -E "^ *$2  id " "$1" || true; }

cases_of() {  # cases_of <deliverable>: one line per case, "<case> <fgsim words...>"
  local name=$1 list=$WORK/linux/$1/list/out.txt p v words=() limits
  echo "list list"
  echo "info info"
  echo "xml xml"
  while read -r p v; do
    [[ -n $(listed "$list" "$p") ]] && words+=(set "$p" "$v" get "$p")
  done <<<"$SEQUENCE"
  echo "sequence ${words[*]} save sequence.tcf"
  for p in "${RATE_PARAMETERS[@]}"; do
    limits=$(listed "$list" "$p" | sed -nE 's/.*  rw  ([^ ]+) to ([^ ]+).*/\1 \2/p')
    [[ -n $limits ]] || continue
    for v in $limits; do echo "limit-$v set $p $v get $p"; done
    break
  done
}

for name in "${NAMES[@]}"; do
  run linux list "$name" list
  while read -r case words; do
    # shellcheck disable=SC2086
    [[ $case == list ]] || run linux "$case" "$name" $words
    # shellcheck disable=SC2086
    run windows "$case" "$name" $words
  done < <(cases_of "$name")
done

# The first differing line of each case, named by deliverable and case.
status=0
while read -r file; do
  rel=${file#"$WORK/linux/"}
  other=$WORK/windows/$rel
  if [[ ! -f $other ]]; then
    echo "$rel: the Windows run wrote no such file"; status=1; continue
  fi
  if ! cmp -s "$file" "$other"; then
    line=$( (cmp "$file" "$other" 2>&1 || true) | sed -nE 's/.* line ([0-9]+).*/\1/p')
    line=${line:-$(($(wc -l <"$file") + 1))}
    echo "${rel%%/*}: ${rel#*/} differs from line $line on"
    echo "  Linux:   $(sed -n "${line}p" "$file")"
    echo "  Windows: $(sed -n "${line}p" "$other")"
    status=1
  fi
done < <(find "$WORK/linux" -type f | sort)
while read -r file; do
  rel=${file#"$WORK/windows/"}
  [[ -f $WORK/linux/$rel ]] || { echo "$rel: only the Windows run wrote this file"; status=1; }
done < <(find "$WORK/windows" -type f | sort)
if ((status == 0)); then
  echo "the Windows fgsim answers as the Linux one for ${NAMES[*]}" \
       "($(find "$WORK/linux" -type f | wc -l) outputs compared, kept in $WORK)"
fi
exit $status
