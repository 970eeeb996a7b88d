# Sourced by run.sh and test.sh: installs the Debian packages the project needs.
# As root it installs what is missing; otherwise it prints the exact apt-get line and fails.

# What the game needs to build and run (./run.sh).
GRIDFRONT_GAME_PACKAGES=(
  g++ cmake ninja-build pkg-config ca-certificates
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libpugixml-dev libssl-dev libcurl4-openssl-dev libfribidi-dev libfontconfig-dev
  fonts-noto-core fonts-noto-cjk
)
# What ./test.sh adds: the test, fuzz and benchmark libraries, the fuzzing compiler, and Xvfb.
GRIDFRONT_TEST_PACKAGES=(
  git openssl clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  xvfb xauth xdotool
)

# Installs the packages given as arguments that are not installed yet.
gridfront_install_deps() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
