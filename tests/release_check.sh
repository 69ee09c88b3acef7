#!/bin/sh
# The release named alike everywhere: CHANGELOG's latest entry gives its version and date
# (packaging/release.sh); the build's version (CMake's project version) is that version, each
# manual page's .TH line carries it ("exercitii VERSION") and that date (YYYY-MM-DD), and where
# the Debian packaging is there, its latest entry packages that upstream version.
#   tests/release_check.sh SOURCE_DIR PROJECT_VERSION
root=$1
project_version=$2
version=$("$root/packaging/release.sh" version) && date=$("$root/packaging/release.sh" date) || exit 1
status=0
[ "$project_version" = "$version" ] || {
  echo "the build's version is $project_version, CHANGELOG's latest release $version"
  status=1
}
for page in "$root/exercitii.1" "$root/exercitii.ro.1"; do
  th=$(grep -m 1 '^\.TH ' "$page")
  # .TH TITLE SECTION DATE "SOURCE" "MANUAL"
  page_date=$(printf '%s\n' "$th" | awk '{ print $4 }')
  page_source=$(printf '%s\n' "$th" | sed -n 's/^\.TH [^ ]* [^ ]* [^ ]* "\([^"]*\)".*/\1/p')
  [ "$page_date" = "$date" ] || { echo "$page: dated $page_date, the release $date"; status=1; }
  [ "$page_source" = "exercitii $version" ] || {
    echo "$page: of '$page_source', the release exercitii $version"
    status=1
  }
done
if [ -f "$root/debian/changelog" ]; then
  # "exercitii (UPSTREAM-REVISION) ..."
  debian=$(sed -n '1s/^exercitii (\(.*\)-[^-]*) .*/\1/p' "$root/debian/changelog")
  [ "$debian" = "$version" ] || {
    echo "debian/changelog packages '$debian', CHANGELOG's latest release $version"
    status=1
  }
fi
exit $status
