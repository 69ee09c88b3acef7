#!/bin/sh
# Spells every text of the steps of a solution with Debian's Romanian dictionary (hunspell-ro):
# the heading and the text of each kind of step, as the program TEXTS prints them, and each step
# of the tables of tests/steps/ without what the program wrote there, which is the console's own
# text, without diacritics: what stands in quotes („...”), what follows "program:" or "a scris:",
# and the lines that go on with an answer. The words of own_words.dic are the names of the
# exercises' variables, the signs Δ and π, NaN, and the F of a hexadecimal number typed.
# Skipped (77) without hunspell or its dictionary ro_RO.
texts=$1
dir=$(dirname "$0")
export LC_ALL=C.UTF-8
command -v hunspell >/dev/null 2>&1 || exit 77
hunspell -D </dev/null 2>&1 | grep -q '/ro_RO$' || exit 77
# The dictionary must refuse a word without its diacritics, and take it with them (comma below).
if [ "$(echo 'radacina rădăcină' | hunspell -d ro_RO -l)" != "radacina" ]; then
  echo "hunspell -d ro_RO does not tell rădăcină from radacina"
  exit 1
fi
unknown=$({
  "$texts"
  grep -hv -e '^input:' -e '^#' -e '^ ' "$dir"/*.txt |
    sed -e 's/„[^”]*”//g' -e 's/\(program\|a scris\): .*$/\1:/'
} | hunspell -d ro_RO -p "$dir/own_words.dic" -l | sort -u)
if [ -n "$unknown" ]; then
  echo "words that the dictionary does not know:"
  echo "$unknown"
  exit 1
fi
