#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the program need.
# Idempotent: only missing packages are installed.
set -euo pipefail

packages=(
  g++ make cmake pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev libbenchmark-dev libmpfr-dev
  fonts-liberation2
  xvfb xauth xdotool x11-utils imagemagick libx11-dev libxcb1-dev libxtst-dev libfontconfig-dev
  desktop-file-utils appstream dpkg-dev file lintian librsvg2-bin git
  weston qt6-wayland poppler-utils qt6-translations-l10n qt6-l10n-tools
  clang clang-format libclang-rt-14-dev lld valgrind strace python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
# No recommends: ImageMagick's would bring other fonts and change font matching.
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
