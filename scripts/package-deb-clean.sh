#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the committed tree as a build daemon does: in a new Debian
# chroot (debootstrap's buildd variant, build-essential and no more) holding only the
# Build-Depends, as an ordinary user, with no display server and HOME not there. The tests run
# in the build; with --nocheck they are left out, and so are their Build-Depends (the nocheck
# profile). Needs root (debootstrap, chroot, mount) and the Debian mirror (MIRROR). The .deb
# lands in build/package-clean, or in the folder given; JOBS as for package-deb.sh:
#   scripts/package-deb-clean.sh [--nocheck] [OUT]
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "package-deb-clean.sh needs root, for debootstrap, chroot and mount"; exit 1; }
options="parallel=${JOBS:-$(nproc)}"
profile=()
if [ "${1:-}" = "--nocheck" ]; then
  options="nocheck $options"
  profile=(-Pnocheck)
  shift
fi
out=$(realpath -m "${1:-build/package-clean}")
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=${MIRROR:-http://deb.debian.org/debian}
version=$(dpkg-parsechangelog -l packaging/debian/changelog -S Version)
root=$(mktemp -d)
chmod 755 "$root"  # the chroot's /, which its ordinary users must be able to enter
log=$root.log
cleanup() {
  umount "$root/dev/shm" "$root/proc" 2>/dev/null || true
  rm -rf --one-file-system "$root" "$log"
}
trap cleanup EXIT
failed() { tail -50 "$log"; echo "$1"; exit 1; }

debootstrap --variant=buildd "$suite" "$root" "$mirror" >"$log" 2>&1 || failed "debootstrap failed"
# What a build daemon's chroot has besides its files: /proc and a shared-memory folder.
mount -t proc proc "$root/proc"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"

tree=/build/zendrix-$version
mkdir -p "$root$tree" "$out"
git archive --format=tar HEAD | tar -x -C "$root$tree"
cp -r packaging/debian "$root$tree/debian"
chroot "$root" sh -c "apt-get update -q && cd $tree &&
  DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -q --no-install-recommends ${profile[*]} ." >>"$log" 2>&1 ||
  failed "the Build-Depends could not be installed"
chroot "$root" useradd --create-home builder
chroot "$root" chown -R builder /build
chroot "$root" su builder -s /bin/sh -c "cd $tree && env -i PATH=/usr/bin:/bin HOME=/nonexistent \
  DEB_BUILD_OPTIONS='$options' dpkg-buildpackage -us -uc -b ${profile[*]}" >>"$log" 2>&1 ||
  failed "the package build failed in the clean chroot"
deb=$(ls "$root"/build/zendrix_"$version"_*.deb)
cp "$deb" "$out/"
lintian --fail-on error --info "$out/$(basename "$deb")"
echo "built $out/$(basename "$deb") in a clean $suite chroot"
