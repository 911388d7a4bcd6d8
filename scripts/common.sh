# shellcheck shell=bash
# The set-up that the scripts share. Sourcing it moves to the root of the repository.

set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

# The Debian packages for building and running the modules, and for the tests and the benchmark.
run_packages=(cmake make g++ binutils g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 octave)
# shellcheck disable=SC2034
test_packages=("${run_packages[@]}" libgtest-dev googletest libbenchmark-dev libeigen3-dev
  wine wine64)

# require PACKAGE...: installs those that are missing.
require() {
  local packages=("$@") missing=() sudo=() package
  if ! command -v apt-get >/dev/null; then
    echo "This system has no apt. If a step below fails, install your system's equivalents of" \
      "these Debian packages: ${packages[*]}" >&2
    return
  fi

  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  if ((EUID != 0)); then
    sudo=(sudo)
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
  fi
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [CMAKE_OPTION...]: configures and builds it in build/PRESET.
build() {
  echo "== Building $1"
  cmake --preset "$@" --log-level=WARNING >/dev/null
  cmake --build --preset "$1" --parallel "$(getconf _NPROCESSORS_ONLN)"
}
