# Sourced by the other scripts: the packages they need, and steps that keep quiet unless they fail.

play_packages=(
  g++ cmake make qt6-base-dev qt6-qpa-plugins qt6-wayland libcubeb-dev
  fonts-dejavu-core fonts-dejavu-extra
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev libsm-dev libx11-dev clang-format-14
  xvfb openbox xdotool x11-utils pulseaudio pulseaudio-utils desktop-file-utils
)
drawing_packages=(fonts-arphic-ukai fonts-noto-color-emoji)

# step TITLE COMMAND...: prints the title, and the command's output only if it fails.
step() {
  echo "$1 ..."
  local output
  if ! output=$("${@:2}" 2>&1); then
    printf '%s\n%s failed.\n' "$output" "$1" >&2
    exit 1
  fi
}

# need PACKAGE...: installs those that are missing.
need() {
  if ! command -v apt-get >/dev/null; then
    echo "No apt-get here: going on with what is installed. On Debian this needs:"
    echo "  $*"
    return
  fi
  local package missing=() as_root=(env DEBIAN_FRONTEND=noninteractive)
  for package in "$@"; do
    if [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) != *'ok installed'* ]]; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then as_root=(sudo "${as_root[@]}"); fi
  step "Reading the package lists" "${as_root[@]}" apt-get update
  step "Installing ${missing[*]}" \
    "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER CMAKE_OPTION...
build() {
  step "Configuring $1" cmake -S . -B "$@"
  step "Building $1" cmake --build "$1" -j"$(nproc)"
}
