#!/usr/bin/env bash
# Installs what building, running and testing Orvane needs on Debian 12.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-dev lld
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimedia6 qt6-qpa-plugins
  libgl1-mesa-dev libxkbcommon-dev libxcb1-dev
  libsodium-dev libfontconfig-dev libgtest-dev googletest libbenchmark-dev
  xvfb xdotool x11-utils imagemagick dbus-daemon dbus-bin openbox
  dosfstools exfatprogs exfat-fuse acl
  fonts-dejavu-core fonts-liberation
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
