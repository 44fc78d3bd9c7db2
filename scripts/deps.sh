#!/usr/bin/env bash
# Installs the Debian packages that the purposes named on the command line
# need, when missing. Each purpose's packages are listed in
# scripts/packages/<purpose>, one a line; a line may name a command after
# the package, which then is installed only when no such command is found
# (one from elsewhere than Debian will do).
#   scripts/deps.sh PURPOSE...
set -euo pipefail
lists=$(dirname "$0")/packages
missing=()
for purpose in "$@"; do
  [ -f "$lists/$purpose" ] || { echo "scripts/deps.sh: no list of packages for '$purpose' in $lists" >&2; exit 2; }
  while read -r package command; do
    [ -n "$package" ] && [ "${package:0:1}" != "#" ] || continue
    if [ -n "$command" ]; then
      command -v "$command" >/dev/null && continue
    elif dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      continue
    fi
    [[ " ${missing[*]} " == *" $package "* ]] || missing+=("$package")
  done <"$lists/$purpose"
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# Another package manager (automatic updates on a fresh desktop, say) may
# hold the lock: wait for it rather than fail.
lock_wait=(-o DPkg::Lock::Timeout=600)
if command -v fuser >/dev/null && fuser /var/lib/dpkg/lock-frontend /var/lib/apt/lists/lock >/dev/null 2>&1; then
  echo "Waiting (up to 10 minutes) for another package manager to finish..." >&2
fi
echo "Installing ${missing[*]}" >&2
$sudo apt-get "${lock_wait[@]}" update -qq
$sudo apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
