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
# The screen-reader tests run Orca as a Russian and an English desktop do: Orca takes its own words from its locale.
locales=(ru_RU.UTF-8 en_US.UTF-8)
absent=()
for l in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || absent+=("$l")
done
[ ${#absent[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing locales: ${absent[*]}. Add each as \"NAME UTF-8\" to /etc/locale.gen and run: sudo locale-gen" >&2
  exit 1
fi
for l in "${absent[@]}"; do
  grep -qx "$l UTF-8" /etc/locale.gen 2>/dev/null || echo "$l UTF-8" >>/etc/locale.gen
done
locale-gen </dev/null
