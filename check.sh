#!/usr/bin/env bash
# Installs what is missing (as root), then configures, builds and tests every configuration:
# default, asan, tsan, win32 (under Wine) and the fuzzers. Exits non-zero on any failure.
# Where the kernel cannot start 32-bit programs, win32 is built and its tests run as the win64
# configuration (the same sources, 64-bit Windows under Wine) instead. The Windows fgsim that runs
# must answer exactly as the Linux one (scripts/windows_matches_linux.sh).
# Usage: ./check.sh [preset...]     (no argument: all of them)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake g++ make googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
          g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix wine wine32:i386 wine64 aravis-tools libaravis-dev libxml2-utils libglib2.0-bin
          pkg-config locales clang-tidy)
# The decimal-comma tests switch the C locale to this one; without it they are skipped.
COMMA_LOCALE=de_DE.UTF-8
has_comma_locale() { locale -a 2>/dev/null | grep -ix 'de_DE\.utf-\?8' >/dev/null; }

source scripts/packages.sh
locale_missing=""
if [[ $(id -u) -ne 0 ]] && ! has_comma_locale; then
  echo "missing: locale $COMMA_LOCALE (enable it in /etc/locale.gen and run locale-gen, or run this as root)" >&2
  locale_missing=1
fi
require_packages "${PACKAGES[@]}" || exit 1
[[ -z $locale_missing ]] || exit 1
if ! has_comma_locale; then
  sed -i "s/^# *\($COMMA_LOCALE UTF-8\)\$/\1/" /etc/locale.gen
  grep -qx "$COMMA_LOCALE UTF-8" /etc/locale.gen || echo "$COMMA_LOCALE UTF-8" >>/etc/locale.gen
  locale-gen >/dev/null
fi

JOBS=$(nproc)

# clang-tidy with the project's .clang-tidy over every product and simulated-board source that the
# build compiled (tests, benchmarks and fuzzers are left out: their macros are noisy). Any warning fails.
run_tidy() {
  local build=$1 sources
  sources=$(grep -o '"file": *"[^"]*"' "$build/compile_commands.json" | sed 's/^"file": *"//; s/"$//' |
              grep -E "^$PWD/(support|framework|applets|deliverables|sim)/" | sort -u) || true
  [[ -n $sources ]] || { echo "no sources to check in $build/compile_commands.json" >&2; return 1; }
  xargs -P "$JOBS" -I{} bash -c 'out=$(clang-tidy -p "$0" --quiet "$1" 2>&1) && exit 0
    printf "%s\n" "$out" | grep -v " generated\.\$"; exit 1' "$build" {} <<<"$sources"
}

# The -D options of one switch: off, on, or on where its package is not found.
switch_flags() {
  case $3 in
    off) echo "-D$1=OFF" ;;
    on) echo "-D$1=ON" ;;
    missing) echo "-D$1=ON -DCMAKE_DISABLE_FIND_PACKAGE_$2=ON" ;;
  esac
}

# expect_target <log> <what> <target regex> <yes|no>: names what is wrong when the target list in
# the log (Make lists "... name", Ninja "name: phony") has such a target where it should not, or lacks it.
expect_target() {
  local have=no
  grep -qE "^(\.\.\. )?($3)(:.*)?\$" "$1" && have=yes
  if [[ $have != "$4" ]]; then
    if [[ $4 == yes ]]; then echo "$2 missing"; else echo "$2 there"; fi
  fi
}

# switch_problems <log> <tests> <bench>: what one configured combination has or lacks against what
# the switches promise; nothing when it is as promised.
switch_problems() {
  local log=$1 tests=$2 bench=$3 want_tests=no want_bench=no want_probe=no
  [[ $tests == on ]] && want_tests=yes
  [[ $bench == on ]] && want_bench=yes
  [[ $want_tests == yes || $want_bench == yes ]] && want_probe=yes
  expect_target "$log" "the tests" '[A-Za-z0-9_]+_tests' $want_tests
  expect_target "$log" "the benchmarks" 'bench_[A-Za-z0-9_]+' $want_bench
  expect_target "$log" "the probe applet" 'Probelet' $want_probe
  # One line names what was not found, and only that.
  local missing_tests=no missing_bench=no named_tests=no named_bench=no left lines=0
  [[ $tests == missing ]] && missing_tests=yes
  [[ $bench == missing ]] && missing_bench=yes
  [[ $missing_tests$missing_bench == *yes* ]] && lines=1
  left=$(grep '^-- Left out' "$log" || true)
  [[ $left == *"the tests"* ]] && named_tests=yes
  [[ $left == *"the benchmarks"* ]] && named_bench=yes
  [[ $(grep -c '^-- Left out' "$log") == "$lines" ]] || echo "not $lines \"Left out\" line(s)"
  [[ $named_tests == "$missing_tests" ]] || echo "the \"Left out\" line is wrong about the tests"
  [[ $named_bench == "$missing_bench" ]] || echo "the \"Left out\" line is wrong about the benchmarks"
}

# Every combination of ORBI_TESTS and ORBI_BENCH, each also on where its package is not found,
# configures as promised (switch_problems). Configuring only, all at once, in throwaway folders:
# seconds, not a build. That each benchmark depends on what it opens holds by construction (its
# one list in bench/CMakeLists.txt), and the default build runs it.
check_switches() {
  local root=build/switches tests bench dir problems failed=0 i
  local -a combos=() pids=()
  rm -rf "$root"
  mkdir -p "$root"
  for tests in off on missing; do
    for bench in off on missing; do
      dir=$root/tests-$tests.bench-$bench
      # shellcheck disable=SC2046  # a switch gives one or two options
      (cmake -S . -B "$dir" $(switch_flags ORBI_TESTS GTest $tests) $(switch_flags ORBI_BENCH benchmark $bench) &&
         cmake --build "$dir" --target help) >"$dir.log" 2>&1 &
      pids+=($!)
      combos+=("$tests $bench $dir")
    done
  done
  for i in "${!combos[@]}"; do
    read -r tests bench dir <<<"${combos[i]}"
    if wait "${pids[i]}"; then
      problems=$(switch_problems "$dir.log" "$tests" "$bench")
    else
      problems="does not configure:
$(tail -n 20 "$dir.log")"
    fi
    if [[ -n $problems ]]; then
      printf 'ORBI_TESTS %s, ORBI_BENCH %s (%s): %s\n' "$tests" "$bench" "$dir" "$problems" >&2
      failed=1
    fi
  done
  ((failed == 0)) || return 1
  rm -rf "$root"
}

PRESETS=("$@")
((${#PRESETS[@]})) || PRESETS=(default asan tsan win32 fuzz)

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
WINE32_PREFIX="$PWD/build/wineprefix" WINE64_PREFIX="$PWD/build/wineprefix64"
started_prefixes=()
stop_wine() {
  local prefix
  for prefix in "${started_prefixes[@]}"; do WINEPREFIX=$prefix wineserver -k </dev/null >/dev/null 2>&1 || true; done
}
trap stop_wine EXIT

# Starts the Wine server of a prefix once; the server must not hold our output pipes open, or
# CTest never sees the end.
start_wine() {
  local prefix=$1 loader=$2 p
  for p in "${started_prefixes[@]}"; do [[ $p == "$prefix" ]] && return 0; done
  mkdir -p "$prefix"
  WINEPREFIX=$prefix wineserver -p </dev/null >/dev/null 2>&1 || true
  WINEPREFIX=$prefix "$loader" wineboot -i </dev/null >/dev/null 2>&1 || true
  started_prefixes+=("$prefix")
}

# True when a 32-bit Windows program of the build starts here (some kernels run no 32-bit code).
runs_32_bit() {
  WINEPREFIX=$WINE32_PREFIX wine build/win32/out/fgsim.exe --help >/dev/null 2>&1
}

# build_preset <preset> [<target>...]: configures and builds the preset, or only the targets given.
build_preset() {
  local preset=$1
  shift
  cmake --preset "$preset" -DORBI_WERROR=ON
  if (($#)); then
    cmake --build --preset "$preset" -j "$JOBS" --target "$@"
  else
    cmake --build --preset "$preset" -j "$JOBS"
  fi
}

# Wall and processor time of each configuration, for the CI budget.
# Processor time, in seconds, of this script's finished commands and all they started and waited for.
cpu_seconds() {
  awk -v hz="$(getconf CLK_TCK)" '{ sub(/.*\) /, ""); printf "%d", ($14 + $15) / hz }' "/proc/$$/stat"
}
report_time() {
  local wall=$((SECONDS - $2)) cpu=$(($(cpu_seconds) - $3))
  printf -- "--- %s took %dm%02ds, %dm%02ds of processor time\n" "$1" $((wall / 60)) $((wall % 60)) \
    $((cpu / 60)) $((cpu % 60))
}

# windows_matches_linux <preset> <loader> <prefix>: the preset's fgsim under Wine against the Linux
# fgsim of the default preset, on every deliverable.
windows_matches_linux() {
  local preset=$1 loader=$2 prefix=$3
  build_preset default orbi_product
  echo "--- the $preset fgsim ($preset under Wine) against the Linux fgsim"
  WINEPREFIX=$prefix scripts/windows_matches_linux.sh build/default/out "build/$preset/out" "$loader"
}

# A heavily loaded Wine now and then fails a test process that passes on a rerun (seen only with
# many test processes at once); a failed test is run once more, and a second failure counts.
test_under_wine() {
  ctest --preset "$1" -j "$JOBS" --repeat until-pass:2
}

for preset in "${PRESETS[@]}"; do
  echo "=== $preset ==="
  started=$SECONDS cpu_started=$(cpu_seconds)
  case $preset in
    win32)
      # The deliverables, the simulated board and fgsim first; the tests only where they can run.
      start_wine "$WINE32_PREFIX" wine
      build_preset win32 orbi_product
      if runs_32_bit; then
        build_preset win32
        test_under_wine win32
        windows_matches_linux win32 wine "$WINE32_PREFIX"
      else
        echo "--- 32-bit programs cannot start on this machine: the win32 libraries and fgsim are built," \
             "the tests and the comparison with Linux run as win64"
        start_wine "$WINE64_PREFIX" /usr/lib/wine/wine64
        build_preset win64
        test_under_wine win64
        windows_matches_linux win64 /usr/lib/wine/wine64 "$WINE64_PREFIX"
      fi
      ;;
    win64)
      start_wine "$WINE64_PREFIX" /usr/lib/wine/wine64
      build_preset win64
      test_under_wine win64
      windows_matches_linux win64 /usr/lib/wine/wine64 "$WINE64_PREFIX"
      ;;
    fuzz)
      build_preset fuzz
      for f in build/fuzz/out/fuzz_*; do
        [[ -x $f ]] || continue
        corpus="build/fuzz/corpus/$(basename "$f")"
        mkdir -p "$corpus"
        seeds="fuzz/seeds/$(basename "$f" | sed 's/^fuzz_//')"
        [[ -d $seeds ]] || seeds=""
        echo "--- $f"
        "$f" -max_total_time=10 -rss_limit_mb=2048 "$corpus" $seeds
      done
      ;;
    *)
      if [[ $preset == default ]]; then
        echo "--- every combination of ORBI_TESTS and ORBI_BENCH configures as promised"
        check_switches
      fi
      build_preset "$preset"
      if [[ $preset == default ]]; then
        echo "--- clang-tidy"
        run_tidy build/default
      fi
      ctest --preset "$preset" -j "$JOBS"
      # The benchmarks are built here, so each runs once, briefly: it must start and finish. They
      # run from their folder, where the simulated board finds the applet images beside them.
      for f in "build/$preset"/out/bench_*; do
        [[ -x $f ]] || continue
        echo "--- $f"
        (cd "$(dirname "$f")" && "./$(basename "$f")" --benchmark_min_time=0.01 >/dev/null)
      done
      ;;
  esac
  report_time "$preset" "$started" "$cpu_started"
done
echo "all configurations passed"
