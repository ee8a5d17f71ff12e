# Checks that every source folder includes only the folders the include graph allows.
# cmake -DROOT=<tree> -DRULES=<ARCHITECTURE.md> -P CheckIncludeGraph.cmake
# The graph is the ```include-graph block of RULES: one line per folder,
# "folder: allowed folders...". A folder is a top folder or a sub-folder of platform/;
# a folder may always include itself. Only quoted includes of listed folders count, and
# every folder with a CMakeLists.txt (but tests/, bench/ and fuzz/) needs a line.
cmake_minimum_required(VERSION 3.25)

function(folder_of path out)
  string(REGEX MATCH "^platform/[^/]+" sub "${path}")
  if(sub)
    set(${out} "${sub}" PARENT_SCOPE)
  else()
    string(REGEX MATCH "^[^/]+" top "${path}")
    set(${out} "${top}" PARENT_SCOPE)
  endif()
endfunction()

file(READ "${RULES}" text)
string(REGEX MATCH "```include-graph\n([^`]*)```" block "${text}")
if(NOT block)
  message(FATAL_ERROR "${RULES} has no ```include-graph block")
endif()
string(REPLACE "\n" ";" lines "${CMAKE_MATCH_1}")
set(folders "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([a-z_/]+):(.*)$")
    set(folder "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "[ \t]+" ";" allowed "${CMAKE_MATCH_2}")
    list(FILTER allowed EXCLUDE REGEX "^$|^-$")
    list(APPEND folders "${folder}")
    set("allowed_${folder}" "${folder};${allowed}")
  endif()
endforeach()

set(faults "")
file(GLOB candidates LIST_DIRECTORIES true RELATIVE "${ROOT}" "${ROOT}/*" "${ROOT}/platform/*")
foreach(candidate IN LISTS candidates)
  if(IS_DIRECTORY "${ROOT}/${candidate}" AND EXISTS "${ROOT}/${candidate}/CMakeLists.txt"
     AND NOT candidate MATCHES "^(platform|tests|bench|fuzz|build.*)$"
     AND NOT candidate IN_LIST folders)
    list(APPEND faults "${candidate} has no line in the include graph")
  endif()
endforeach()
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.hpp")
  foreach(source IN LISTS sources)
    folder_of("${source}" owner)
    if(NOT owner STREQUAL folder)
      continue()
    endif()
    file(STRINGS "${ROOT}/${source}" includes REGEX "^#include \"[^\"]+\"")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" target "${include}")
      folder_of("${target}" to)
      if(to IN_LIST folders AND NOT to IN_LIST "allowed_${folder}")
        list(APPEND faults "${source} includes ${target}: ${folder} may not include ${to}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "include graph broken:\n  ${report}\n"
                      "Move the code to a folder that may include it, or change the graph in ${RULES}.")
endif()
list(LENGTH folders count)
message(STATUS "include graph holds for ${count} folders")
