# tycoon_idl(TARGET SCHEMAS a.idl [b.idl ...])
# Runs idlgen on each schema and adds the generated C++ to TARGET. A schema at
# <folder>/<name>.idl becomes build/generated/<folder>/<name>.hpp and .cpp, included as
# "<folder>/<name>.hpp". Editing a schema regenerates it. TARGET must link serialization.
function(tycoon_idl target)
  cmake_parse_arguments(IDL "" "" "SCHEMAS" ${ARGN})
  if(NOT IDL_SCHEMAS)
    message(FATAL_ERROR "tycoon_idl(${target}): name at least one schema with SCHEMAS")
  endif()
  set(root ${PROJECT_BINARY_DIR}/generated)
  foreach(schema IN LISTS IDL_SCHEMAS)
    get_filename_component(abs ${schema} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
    get_filename_component(dir ${rel} DIRECTORY)
    get_filename_component(name ${rel} NAME_WE)
    set(hpp ${root}/${dir}/${name}.hpp)
    set(cpp ${root}/${dir}/${name}.cpp)
    file(MAKE_DIRECTORY ${root}/${dir})
    add_custom_command(
      OUTPUT ${hpp} ${cpp}
      COMMAND idlgen ${abs} ${hpp} ${cpp} ${dir}/${name}.hpp ${rel}
      DEPENDS idlgen ${abs}
      COMMENT "Generating C++ from ${rel}"
      VERBATIM)
    target_sources(${target} PRIVATE ${hpp} ${cpp})
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
