# shellcheck shell=bash
# Where scripts/web leaves the page's files for a static web server, from the
# top of a tree: build/site when it gathers them there, else build/web, the
# page's CMake tree. Sourced by the scripts that pick the files up.
site_dir=build/site
[ -f "$site_dir/index.html" ] || site_dir=build/web
