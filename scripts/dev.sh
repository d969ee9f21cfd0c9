#!/usr/bin/env bash
# Set up, build and run Corvane on Debian.
#   scripts/dev.sh setup            install what the build needs, and no more
#   scripts/dev.sh run [DOCUMENT]   build and start corvane
#   scripts/dev.sh test             build and run every test
#   scripts/dev.sh asan             build and run the prover's and the
#                                   application's tests under AddressSanitizer
#                                   and UndefinedBehaviorSanitizer, but for the
#                                   long Solve runs of tests/long_solve_runs.txt
#   scripts/dev.sh asan-long        those long runs alone under the sanitizers
# Installs only the Debian packages that are missing, so a second call is quick.
set -euo pipefail
caller_dir=$PWD  # a document path given on the command line is relative to it
cd "$(dirname "$0")/.."

packages=(g++ cmake ninja-build pkg-config libgtest-dev libbenchmark-dev
          qt6-base-dev libqt6printsupport6 libgl-dev fonts-wqy-microhei
          qt6-translations-l10n)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

case "${1:-run}" in
  setup)
    ;;
  run)
    build=build
    [ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$build" --parallel
    shift || true
    program="$PWD/$build/corvane"
    cd "$caller_dir"
    exec "$program" "$@"
    ;;
  test)
    build=build
    [ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$build" --parallel
    cd "$build"
    exec ctest --output-on-failure --parallel "$(nproc)"
    ;;
  asan|asan-long)
    # A build folder of its own; the first finding ends the test binary.
    # The long Solve runs are kept out of the sanitized pass, where each
    # took half an hour on a busy machine; what is left runs in a few
    # minutes, and each shard is allowed two hours, so that only a hang
    # trips it.
    build=build-asan
    sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    [ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
      -DCORVANE_TEST_SHARDS=16 -DCORVANE_TEST_TIMEOUT=7200
    # CMAKE_BUILD_PARALLEL_LEVEL, when set, bounds the jobs.
    cmake --build "$build" --target test_prover test_app
    long_runs=$(grep -v -e '^#' -e '^$' tests/long_solve_runs.txt | paste -sd:)
    if [ "$1" = asan ]; then
      export GTEST_FILTER="-$long_runs"
    else
      export GTEST_FILTER="$long_runs"
    fi
    cd "$build"
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    exec ctest --output-on-failure --parallel "$(nproc)" -R '^(prover|app)_[0-9]+$'
    ;;
  *)
    echo "usage: $0 setup | run [DOCUMENT] | test | asan | asan-long" >&2
    exit 2
    ;;
esac
