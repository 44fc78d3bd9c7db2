# shellcheck shell=bash
# Whether the folder given (the current one when none) is the top of a git
# checkout: an unpacked source tarball is none, also when it lies inside
# another checkout, for which git would answer. Sourced; defines
# is_git_checkout.
is_git_checkout() {
  local top
  top=$(git -C "${1:-.}" rev-parse --show-toplevel 2>/dev/null) || return 1
  [ "$top" == "$(cd "${1:-.}" && pwd -P)" ]
}
