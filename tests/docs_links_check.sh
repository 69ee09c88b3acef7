#!/bin/sh
# Every link of the Markdown documents of the sources resolves: a relative link names a file or
# folder that exists, and a link to a heading (#name, also in another document) names one that
# the document has, as GitHub makes the names of headings: lower case, punctuation dropped,
# blanks as hyphens. Links with a scheme (https:, mailto:) are not followed.
#   tests/docs_links_check.sh SOURCE_DIR
set -eu
cd "$1"
status=0
# The names of the headings of a document, one a line.
anchors() {
  sed -n 's/^#\{1,6\} \{1,\}//p' "$1" | sed 's/`//g' | tr 'A-Z' 'a-z' |
    sed 's/[^a-z0-9 _-]//g; s/ /-/g'
}
documents=$(find . \( -path ./.git -o -path './build*' -o -path ./node_modules -o -path ./fuzz-out \
  -o -path './obj-*' -o -path ./debian/tmp \) -prune -o -name '*.md' -print | sort)
for doc in $documents; do
  dir=$(dirname "$doc")
  # Every "](target)" outside code spans; a target ends at the first blank or ")".
  links=$(sed 's/`[^`]*`//g' "$doc" | grep -o '\](\([^) ]*\))' | sed 's/^](//; s/)$//' || true)
  for link in $links; do
    case $link in *:*) continue ;; esac
    file=${link%%#*}
    anchor=
    case $link in *#*) anchor=${link#*#} ;; esac
    if [ -z "$file" ]; then
      target=$doc
    else
      target=$dir/$file
    fi
    if [ ! -e "$target" ]; then
      echo "$doc: the link $link names no file"
      status=1
      continue
    fi
    if [ -n "$anchor" ]; then
      if [ -d "$target" ] || ! anchors "$target" | grep -qx -- "$anchor"; then
        echo "$doc: the link $link names no heading of $target"
        status=1
      fi
    fi
  done
done
exit $status
