#!/usr/bin/env bash
# Checks a built package on this machine (as root): lintian, the cockpit unit and the menu
# entry, then installs it, tries the installed programs and removes it again, leaving nothing
# behind: scripts/test-package.sh build/corvan_<version>_<arch>.deb
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
deb=$(realpath "${1:?usage: test-package.sh PACKAGE.deb}")
"$top/scripts/setup.sh" lintian desktop-file-utils systemd
export DEBIAN_FRONTEND=noninteractive

echo "test-package: lintian"
lintian --fail-on error,warning "$deb"

if dpkg-query -W -f='${Status}' corvan 2>/dev/null | grep -q "install ok installed"; then
    echo "test-package: corvan is installed already; remove it first" >&2
    exit 1
fi
files=$(mktemp)
trap 'apt-get purge -y -q corvan >/dev/null 2>&1 || true; rm -f "$files"' EXIT
echo "test-package: install"
apt-get install -y -q --no-install-recommends "$deb" >/dev/null
dpkg-query -L corvan >"$files"

echo "test-package: unit and menu entry"
# Both tools only warn of a key they cannot use: any word from them fails the check.
for check in "systemd-analyze verify /usr/lib/systemd/system/corvan@.service" \
    "desktop-file-validate /usr/share/applications/corvan-planner.desktop"; do
    complaints=$($check 2>&1) || complaints="$complaints (exit $?)"
    if [ -n "$complaints" ]; then
        echo "test-package: $check: $complaints" >&2
        exit 1
    fi
done

echo "test-package: the installed programs"
(cd "$top/tests/package" && python3 -m unittest -v test_installed)

echo "test-package: removal"
# Enabled for a pilot first: purging takes that back too.
systemctl enable corvan@nobody.service >/dev/null 2>&1
apt-get purge -y -q corvan >/dev/null
left=0
for link in /etc/systemd/system/*.wants/corvan@*; do
    if [ -L "$link" ]; then
        echo "test-package: left behind: $link" >&2
        left=1
    fi
done
while IFS= read -r path; do
    # Folders that other packages share stay; anything of this package's own must be gone.
    if [ -e "$path" ] && ! { [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; }; then
        echo "test-package: left behind: $path" >&2
        left=1
    fi
done <"$files"
exit $left
