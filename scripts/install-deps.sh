#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
# The Windows cross build (MinGW-w64) and Wine come only where they are used: in CI
# (CI=true) or when WENDAX_WINDOWS=1 asks for them; WENDAX_SKIP_WINDOWS=1 leaves them out.
set -euo pipefail
want=(g++ cmake make googletest libgtest-dev libbenchmark-dev
      qt6-base-dev qt6-webengine-dev xvfb xauth xdg-utils clang-format
      desktop-file-utils shared-mime-info libglib2.0-bin clang libclang-rt-14-dev
      fonts-liberation2 libx11-dev)
if [ "${WENDAX_SKIP_WINDOWS:-}" != "1" ] && { [ "${CI:-}" = "true" ] || [ "${WENDAX_WINDOWS:-}" = "1" ]; }; then
  want+=(g++-mingw-w64-x86-64-posix wine64 wine)
fi
missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
