#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run.
# As root it installs what is missing; otherwise it prints the command and fails.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libgmp-dev libssl-dev libsqlite3-dev libcurl4-openssl-dev zlib1g-dev
  nlohmann-json3-dev libcpp-httplib-dev
  libfontconfig-dev fontconfig fonts-wqy-microhei
  libplplot-dev plplot-driver-cairo
  clang libclang-rt-dev
  desktop-file-utils appstream
  xvfb x11-utils
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

cmd="apt-get update && apt-get install -y ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run as root:" >&2
  echo "  $cmd" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"
