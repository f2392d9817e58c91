#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quorvane need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

build_packages=(build-essential cmake ninja-build clang libclang-rt-14-dev
  qt6-base-dev libxcb1-dev libsimpleini-dev libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev fonts-liberation fonts-dejavu-core librsvg2-bin file)
test_packages=(xvfb xauth xdotool xclip x11-utils imagemagick locales openbox
  libx11-dev python3 desktop-file-utils appstream lintian
  dbus at-spi2-core python3-pyatspi python3-dbus
  cups-daemon cups-client printer-driver-cups-pdf poppler-utils)

want=("${build_packages[@]}")
if [ "${1:-}" = "--test" ]; then
  want+=("${test_packages[@]}")
fi

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The formatting tests also run under a comma-decimal locale.
if [ "${1:-}" = "--test" ] && ! locale -a 2>/dev/null | grep -qi '^de_DE.utf8$'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi
