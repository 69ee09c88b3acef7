# The parts that the page is assembled from, as shell.html names them: `@include <file>` puts a
# file in as it is, `@module <file>` puts in a script wrapped as a module (modules.js), and
# `@program` stands for the program's script. Both the build, which follows every part, and
# assemble.cmake, which puts them together, read the list here.
#
# Sets `<out>` to the list of the directives of `shell` in their order, each "include <file>" or
# "module <file>", the files relative to the folder of shell.html.
function(page_parts shell out)
  file(READ ${shell} text)
  string(REGEX MATCHALL "@(include|module) [A-Za-z0-9_./-]+" directives "${text}")
  list(TRANSFORM directives REPLACE "^@" "")
  set(${out} ${directives} PARENT_SCOPE)
endfunction()
