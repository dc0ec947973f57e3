# Shared by the scripts in tools/; sourced, not run.

PLAYROOM_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the build needs. make stays for people who prefer it; the build uses ninja.
PLAYROOM_PACKAGES=(
  cmake g++ make ninja-build pkg-config
  libgtest-dev libbenchmark-dev
  libpng-dev libplist-dev libfreetype-dev
  # render_bench draws its full frame and brush strokes with pixman too, to compare.
  libpixman-1-dev
  openjdk-17-jdk-headless
  clang-format
  # tools/fuzz builds the fuzz targets with clang and its libFuzzer runtime.
  clang libclang-rt-14-dev
  # The label tests measure text with a real font, and skip without it.
  fonts-dejavu-core
  # tools/session-memory reads the host's peak memory from /usr/bin/time.
  time
)

die() {
  echo "tools/$(basename "$0"): $*" >&2
  exit 1
}

# Installs the packages that are missing, and only those, with apt-get.
ensure_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "tools/$(basename "$0"): not a Debian system; assuming ${PLAYROOM_PACKAGES[*]} are installed" >&2
    return 0
  fi
  local missing=() pkg
  for pkg in "${PLAYROOM_PACKAGES[@]}"; do
    if [[ $(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true) != "install ok installed" ]]; then
      missing+=("$pkg")
    fi
  done
  ((${#missing[@]})) || return 0

  local sudo=()
  if ((EUID != 0)); then
    command -v sudo >/dev/null || die "missing packages (${missing[*]}), and not root and no sudo to install them"
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q ||
    die "apt-get update failed"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" ||
    die "apt-get install failed for: ${missing[*]}"
}

# configure_build DIR BUILD_TYPE [cmake options...]: configures DIR (ninja for a new one;
# an existing one keeps its generator).
configure_build() {
  local dir=$1 type=$2
  shift 2
  local generator=()
  if [[ ! -f $dir/CMakeCache.txt ]] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
  fi
  cmake -S "$PLAYROOM_ROOT" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE="$type" "$@" ||
    die "cmake could not configure $dir"
}

# build_host: builds the desktop host in build/ (Debug) and prints its path; the build speaks up
# only when it fails, so a caller's standard output stays the host's own.
build_host() {
  local build=$PLAYROOM_ROOT/build out
  if ! out=$(configure_build "$build" Debug 2>&1 && cmake --build "$build" -j "$(nproc)" --target playroom_host 2>&1); then
    printf '%s\n' "$out" >&2
    die "the host did not build in $build"
  fi
  echo "$build/host/playroom"
}

# The style file is written for clang-format 14; prefer that binary by name.
find_clang_format() {
  command -v clang-format-14 || command -v clang-format ||
    die "clang-format is not installed (apt-get install clang-format)"
}

# Tracked C++ files that exist in the working tree, NUL-separated.
tracked_cpp_files() {
  local file
  git -C "$PLAYROOM_ROOT" ls-files -z -- '*.h' '*.cpp' | while IFS= read -r -d '' file; do
    if [[ -f $PLAYROOM_ROOT/$file ]]; then printf '%s\0' "$file"; fi
  done
}
