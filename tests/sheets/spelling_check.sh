#!/bin/sh
# Spells every text of the worksheets with Debian's Romanian dictionary (hunspell-ro): the sheet's
# own words, the words of the answers and the statements of many problems, as the program TEXTS
# prints them. The words of own_words.dic are the names that the statements give the numbers
# asked for (the remainder r, the product p, the j of i² + j²). Skipped (77) without hunspell or
# its dictionary ro_RO.
texts=$1
dir=$(dirname "$0")
export LC_ALL=C.UTF-8
command -v hunspell >/dev/null 2>&1 || exit 77
hunspell -D </dev/null 2>&1 | grep -q '/ro_RO$' || exit 77
unknown=$("$texts" | hunspell -d ro_RO -p "$dir/own_words.dic" -l | sort -u)
if [ -n "$unknown" ]; then
  echo "words that the dictionary does not know:"
  echo "$unknown"
  exit 1
fi
