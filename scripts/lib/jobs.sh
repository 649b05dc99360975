# Sourced by the scripts that build or run things at once. JOBS=N caps how
# many run together: compilers, ctest's tests, fuzzers, soak sessions, the
# browser build's sources; by default every core. Sets $jobs, and exports
# JOBS (for the scripts this one starts) and CMake's own level (for a build
# that names no -j).
jobs=${JOBS:-$(nproc)}
case "$jobs" in
  '' | *[!0-9]*) jobs=0 ;;
esac
if [ "$((10#$jobs))" -lt 1 ]; then
  echo "JOBS takes a whole number of 1 or more, not '${JOBS:-}'" >&2
  exit 2
fi
jobs=$((10#$jobs))
export JOBS=$jobs CMAKE_BUILD_PARALLEL_LEVEL=$jobs
