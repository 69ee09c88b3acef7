# Puts the page together: each `@include <file>` of shell.html is replaced by the contents of
# that file from the same folder, and `@program` by the program's script. The scripts are inlined
# in <script> elements, where no "</script" may stand.
file(READ ${PAGE_DIR}/shell.html page)
string(REGEX MATCHALL "@include [A-Za-z0-9_.]+" includes "${page}")
foreach(include IN LISTS includes)
  string(REPLACE "@include " "" name "${include}")
  file(READ ${PAGE_DIR}/${name} part)
  string(REPLACE "</script" "<\\/script" part "${part}")
  string(REPLACE "${include}" "${part}" page "${page}")
endforeach()
file(READ ${PROGRAM} program)
string(REPLACE "</script" "<\\/script" program "${program}")
string(REPLACE "@program" "${program}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
