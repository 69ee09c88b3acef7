#!/bin/sh
# Renders a manual page as man(1) shows it, in an ASCII and a UTF-8 locale (or in the locales
# given after the page: a page with diacritics needs UTF-8), both as `man -l PAGE` and as
# `man ./PAGE`, and fails on any warning or error. Without man(1) the check is skipped (77).
page=$1
shift
[ $# -gt 0 ] || set -- C C.UTF-8
command -v man >/dev/null 2>&1 || exit 77
status=0
for locale in "$@"; do
  for form in -l ""; do
    # shellcheck disable=SC2086 # $form is empty or one word
    if ! warnings=$(LC_ALL=$locale MANWIDTH=80 man --warnings $form "$page" 2>&1 >/dev/null); then
      echo "man --warnings $form $page failed (LC_ALL=$locale)"
      status=1
    fi
    if [ -n "$warnings" ]; then
      printf 'LC_ALL=%s man --warnings %s %s:\n%s\n' "$locale" "$form" "$page" "$warnings"
      status=1
    fi
  done
done
exit $status
