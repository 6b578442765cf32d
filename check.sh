#!/usr/bin/env bash
# Installs what is missing (as root), then configures, builds and tests every configuration:
# default, asan, tsan, win32 (under Wine) and the fuzzers. Exits non-zero on any failure.
# Usage: ./check.sh [preset...]     (no argument: all of them)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake g++ make googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
          g++-mingw-w64-i686-posix wine wine32:i386 aravis-tools libaravis-dev libxml2-utils libglib2.0-bin
          pkg-config locales clang-tidy)
# The decimal-comma tests switch the C locale to this one; without it they are skipped.
COMMA_LOCALE=de_DE.UTF-8
has_comma_locale() { locale -a 2>/dev/null | grep -ix 'de_DE\.utf-\?8' >/dev/null; }

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ $(id -u) -ne 0 ]]; then
  has_comma_locale || missing+=("locale $COMMA_LOCALE")
  if ((${#missing[@]})); then
    echo "missing: ${missing[*]}" >&2
    echo "install them as root (wine32 needs 'dpkg --add-architecture i386' first; the locale needs" \
         "$COMMA_LOCALE enabled in /etc/locale.gen and locale-gen), or run this as root" >&2
    exit 1
  fi
else
  if ((${#missing[@]})); then
    dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  if ! has_comma_locale; then
    sed -i "s/^# *\($COMMA_LOCALE UTF-8\)\$/\1/" /etc/locale.gen
    grep -qx "$COMMA_LOCALE UTF-8" /etc/locale.gen || echo "$COMMA_LOCALE UTF-8" >>/etc/locale.gen
    locale-gen >/dev/null
  fi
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

PRESETS=("$@")
((${#PRESETS[@]})) || PRESETS=(default asan tsan win32 fuzz)

export WINEPREFIX="$PWD/build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine_started=0
stop_wine() { if ((wine_started)); then wineserver -k </dev/null >/dev/null 2>&1 || true; fi; }
trap stop_wine EXIT

for preset in "${PRESETS[@]}"; do
  echo "=== $preset ==="
  if [[ $preset == win32 && $wine_started -eq 0 ]]; then
    mkdir -p "$WINEPREFIX"
    # The server must not hold our output pipes open, or CTest never sees the end.
    wineserver -p </dev/null >/dev/null 2>&1 || true
    wineboot -i </dev/null >/dev/null 2>&1 || true
    wine_started=1
  fi
  cmake --preset "$preset" -DORBI_WERROR=ON
  cmake --build --preset "$preset" -j "$JOBS"
  if [[ $preset == default ]]; then
    echo "--- clang-tidy"
    run_tidy build/default
  fi
  if [[ $preset == fuzz ]]; then
    for f in build/fuzz/out/fuzz_*; do
      [[ -x $f ]] || continue
      corpus="build/fuzz/corpus/$(basename "$f")"
      mkdir -p "$corpus"
      seeds="fuzz/seeds/$(basename "$f" | sed 's/^fuzz_//')"
      [[ -d $seeds ]] || seeds=""
      echo "--- $f"
      "$f" -max_total_time=10 -rss_limit_mb=2048 "$corpus" $seeds
    done
  elif [[ $preset == win32 ]]; then
    # A heavily loaded Wine now and then fails a test process that passes on a rerun (seen only with
    # many test processes at once); a failed test is run once more, and a second failure counts.
    ctest --preset "$preset" -j "$JOBS" --repeat until-pass:2
  else
    ctest --preset "$preset" -j "$JOBS"
  fi
done
echo "all configurations passed"
