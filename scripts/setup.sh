#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mapfile -t wanted < <(grep -v '^\s*$' "$here/packages.txt")
[ "${1:-}" = "--sanitize" ] && wanted+=(clang libclang-rt-14-dev)
# The start-up benchmark's peer game.
[ "${1:-}" = "--bench" ] && wanted+=(sgt-puzzles)
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run:" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q </dev/null
  apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
fi

# The locales the tests run the game in, so that the C library reads numbers as a desktop in each would; a fresh
# machine may have none but C.
locales=()
for l in ru_RU uk_UA de_DE en_US; do
  locale -a 2>/dev/null | grep -qix "$l.utf-\?8" || locales+=("$l")
done
[ ${#locales[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  # Without them the tests still run; the one that needs them says so.
  echo "Missing locales; to generate them, run:" >&2
  for l in "${locales[@]}"; do echo "  sudo localedef -i $l -f UTF-8 $l.UTF-8" >&2; done
  exit 0
fi
for l in "${locales[@]}"; do localedef -i "$l" -f UTF-8 "$l.UTF-8"; done
