#!/bin/sh
# Every script of the page and of its tests in the one format and free of lint findings, by the
# prettier and eslint that package.json pins (installed by `npm ci`). Without them the check is
# skipped, with status 77.
cd "$(dirname "$0")/../.." || exit 1
bin=node_modules/.bin
if [ ! -x "$bin/prettier" ] || [ ! -x "$bin/eslint" ]; then
  echo "prettier or eslint is not installed (npm ci): the scripts are not checked"
  exit 77
fi
# The release archive holds no debian/: its pattern may match nothing.
"$bin/prettier" --check --no-error-on-unmatched-pattern 'web/page/**/*.js' 'web/tools/*.mjs' \
  'tests/web/**/*.{mjs,cjs}' 'debian/tests/*.js' eslint.config.mjs && "$bin/eslint" --max-warnings 0 .
