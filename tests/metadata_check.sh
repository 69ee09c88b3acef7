#!/bin/sh
# Validates AppStream metadata with appstreamcli, as files or as an installed tree (where each
# component's desktop entry must be there too), or desktop entries with desktop-file-validate:
# every finding fails the check, but the one hint that the ids' top-level domain is unknown to
# the validator (it is the maintainers' domain, under the reserved .example). Without the
# validator the check is skipped (77).
#   tests/metadata_check.sh appstream FILE...
#   tests/metadata_check.sh appstream-tree ROOT
#   tests/metadata_check.sh desktop FILE...
kind=$1
shift
case $kind in
  appstream | appstream-tree)
    command -v appstreamcli >/dev/null 2>&1 || exit 77
    command=validate
    [ "$kind" = appstream ] || command=validate-tree
    # The report is shown when it fails.
    report=$(appstreamcli $command --no-net --strict --override=cid-maybe-not-rdns=pedantic "$@" 2>&1) ||
      { printf '%s\n' "$report"; exit 1; }
    ;;
  desktop)
    command -v desktop-file-validate >/dev/null 2>&1 || exit 77
    status=0
    for entry; do
      findings=$(desktop-file-validate "$entry" 2>&1) || status=1
      [ -z "$findings" ] || { printf '%s\n' "$findings"; status=1; }
    done
    exit $status
    ;;
  *)
    echo "metadata_check.sh: appstream or desktop, not $kind" >&2
    exit 2
    ;;
esac
