#!/bin/sh
# Lists the functions of the page's WebAssembly that are not the program's own, with their names
# names: what the page holds of the toolchain's libraries, which packaging/page-notices.txt
# must cover. The page's build strips the names; this links the program once more, as that build
# links it but with --profiling-funcs, which keeps them, and reads them with Binaryen's wasm-dis.
#   packaging/page_contents.sh [WEB_BUILD_FOLDER]        (build-web, after `make web`)
set -eu
build=$(cd "${1:-build-web}" && pwd)
link=$build/web/CMakeFiles/exercitii_program.dir/link.txt
[ -f "$link" ] || { echo "page_contents.sh: no $link: run make web first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The link command of CMake, its output in the folder of this script's own; Emscripten's cache
# is read-only, so a HOME of its own keeps it from writing elsewhere.
command=$(sed "s| -o exercitii_program.js | -o $work/page.js |" "$link")
(cd "$build/web" && HOME=$work NODE_PATH=/usr/share/nodejs sh -c "$command --profiling-funcs") >"$work/link.log" 2>&1 ||
  { cat "$work/link.log" >&2; exit 1; }
wasm-dis "$work/page.wasm" -o "$work/page.wat"
# The names come demangled, with their blanks, parentheses and commas escaped.
sed -n 's/^ (func \$\([^ ]*\).*/\1/p' "$work/page.wat" |
  sed 's/\\20/ /g; s/\\28/(/g; s/\\29/)/g; s/\\2c/,/g' |
  grep -v -E '^exercitii_|^([^ (]+ )?exercitii::|\(anonymous namespace\)::(Page|json)' | sort -u
