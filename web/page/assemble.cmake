# Puts the page together from shell.html: each `@include <file>` is replaced by the contents of
# that file, each `@module <file>` by the file wrapped as a module of the page (see modules.js),
# and `@program` by the program's script, the files taken from the folder of shell.html. The
# scripts are inlined in <script> elements, where no "</script" may stand.
include(${PAGE_DIR}/page_parts.cmake)
file(READ ${PAGE_DIR}/shell.html page)
page_parts(${PAGE_DIR}/shell.html directives)
foreach(directive IN LISTS directives)
  string(REGEX REPLACE "^([a-z]+) (.*)$" "\\1" kind "${directive}")
  string(REGEX REPLACE "^([a-z]+) (.*)$" "\\2" name "${directive}")
  if(NOT EXISTS ${PAGE_DIR}/${name})
    message(FATAL_ERROR "shell.html names ${name}, which is not in ${PAGE_DIR}")
  endif()
  file(READ ${PAGE_DIR}/${name} part)
  if(kind STREQUAL "module")
    set(part "PageModules.define('${name}', function (module, exports, require) {\n${part}});\n")
  endif()
  string(REPLACE "</script" "<\\/script" part "${part}")
  string(REPLACE "@${directive}" "${part}" page "${page}")
endforeach()
file(READ ${PROGRAM} program)
string(REPLACE "</script" "<\\/script" program "${program}")
string(REPLACE "@program" "${program}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
