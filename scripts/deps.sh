#!/usr/bin/env bash
# Installs the Debian packages named on the command line, when missing.
set -euo pipefail
missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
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
