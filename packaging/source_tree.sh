#!/bin/sh
# Copies the sources into a new folder, as a source archive holds them: the files that git tracks
# (as they are in the working tree), or, outside a git working tree, every file but the build
# folders. Modes are set here, not taken from the umask: folders 0755, files 0644, and 0755 for
# the files executable by their owner.
#   packaging/source_tree.sh DESTINATION
set -eu
dest=$1
cd "$(dirname "$0")/.."
if [ -e "$dest" ]; then
  echo "source_tree.sh: $dest exists already" >&2
  exit 1
fi
list=$(mktemp)
trap 'rm -f "$list"' EXIT
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # Files deleted in the working tree but not yet in the index are left out.
  git ls-files -z --cached | xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\n" "$f"; done' sh >"$list"
else
  find . \( -path ./.git -o -path './build*' -o -path ./fuzz-out -o -path ./node_modules \) -prune \
    -o ! -type d -print | sed 's|^\./||' >"$list"
fi
mkdir -p "$dest"
tar -cf - --no-recursion -T "$list" | tar -xf - -C "$dest" --no-same-owner
find "$dest" -type d -exec chmod 0755 {} +
find "$dest" -type f -perm -u+x -exec chmod 0755 {} +
find "$dest" -type f ! -perm -u+x -exec chmod 0644 {} +
