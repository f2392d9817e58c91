#!/usr/bin/env bash
# The Debian package, as `cpack -G DEB` makes it from the build tree, passes lintian with
# no error, warning or note: the maintainer's address, the copyright file, the changelog,
# the hardening flags and the stripped program among what lintian checks. Printing asks
# for no print system: CUPS is suggested, never depended on.
# Usage: debian_package.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/../../scripts/lib/needs.sh"
missing_status=77
need_command lintian lintian
need_command file file # CPack's dependency list needs it
need_command dpkg-shlibdeps dpkg-dev
work=$(mktemp -d)
at_exit rm -rf "$work"

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
package=("$work"/quorvane_*.deb)
[ -f "${package[0]}" ] || { echo "FAIL: cpack made no package"; cat "$work/cpack.log"; exit 1; }
depends=$(dpkg-deb -f "${package[0]}" Depends)
suggests=$(dpkg-deb -f "${package[0]}" Suggests)
[ "$suggests" = "cups" ] || { echo "FAIL: Suggests is '$suggests'"; exit 1; }
case $depends in
*cups*) echo "FAIL: Depends names CUPS: $depends"; exit 1 ;;
esac
lintian --info --display-info --fail-on error,warning,info "${package[0]}"
echo "ok: lintian found nothing in $(basename "${package[0]}")"
