# The web build (Emscripten, `make web`): the game's libraries and executable, and the unit
# tests that need no window, run under Node. Libraries come from build-web/deps
# (scripts/setup-web); the assets from the desktop build's tools (build/bin/assets).
set(TYCOON_WEB_DEPS ${PROJECT_SOURCE_DIR}/build-web/deps CACHE PATH "libraries built by scripts/setup-web")
set(TYCOON_WEB_ASSETS ${PROJECT_SOURCE_DIR}/build/bin/assets CACHE PATH "assets made by the desktop build")
if(NOT EXISTS ${TYCOON_WEB_DEPS}/.key)
  message(FATAL_ERROR "${TYCOON_WEB_DEPS} is not built: run scripts/setup-web")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${TYCOON_WEB_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${TYCOON_WEB_DEPS})
set(ENV{PKG_CONFIG_LIBDIR} ${TYCOON_WEB_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# Optimised for size: the page is a download.
set(CMAKE_C_FLAGS_RELEASE "-Oz -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")

# What the toolchain's C++ library lacks, before every source.
set(TYCOON_WEB_COMPAT ${PROJECT_SOURCE_DIR}/platform/web/compat)
# Exceptions are WebAssembly's own (Chrome 95, Node 17), smaller and faster than calls through
# JavaScript. Clang 14 warns that the coroutine types it finds in std are the experimental
# ones; a coroutine that resumes another needs WebAssembly's tail calls (Chrome 112, Node 20).
# The optimiser's own tail calls stay off: Clang 14 copies by-value struct arguments into the
# caller's frame and frees it before the call (tests/platform/web/by_value_forwarding_test).
add_compile_options(-fwasm-exceptions -mtail-call -fno-optimize-sibling-calls
                    "SHELL:-include ${TYCOON_WEB_COMPAT}/web_std.hpp"
                    "SHELL:-isystem ${TYCOON_WEB_COMPAT}" -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -mtail-call -sALLOW_MEMORY_GROWTH=1)
# Programs run under Node (the code generator, the tests) see the real file system; the page
# has the browser's.
add_link_options("$<$<NOT:$<BOOL:$<TARGET_PROPERTY:TYCOON_WEB_PAGE>>>:-sNODERAWFS=1>")
# Node 18 and later have a fetch() that Emscripten 3.1.6 output misuses for local files.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)

# The game navigates with Recast/Detour; without them (their source was not on the package
# mirror) only the libraries and tests that do not navigate build, and there is no page.
if(EXISTS ${TYCOON_WEB_DEPS}/lib/libDetour.a)
  set(TYCOON_WEB_NAV ON)
else()
  set(TYCOON_WEB_NAV OFF)
  message(WARNING "web build without Recast/Detour (scripts/setup-web could not fetch their "
                  "source): no page, only the unit tests that do not navigate")
endif()

# tycoon_add_web_parts(): the folders the web build compiles, and its tests.
macro(tycoon_add_web_parts)
  file(GLOB platform_parts LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/platform
       ${PROJECT_SOURCE_DIR}/platform/*)
  foreach(part IN LISTS platform_parts)
    # libcurl stays out of the web build.
    if(EXISTS ${PROJECT_SOURCE_DIR}/platform/${part}/CMakeLists.txt AND NOT part STREQUAL "curl" AND
       (TYCOON_WEB_NAV OR NOT part STREQUAL "nav"))
      add_subdirectory(platform/${part})
    endif()
  endforeach()
  foreach(sub IN ITEMS serialization mathlib tables util)
    add_subdirectory(${sub})
  endforeach()
  set(web_tests platform/core platform/reactive platform/web game/cipher)
  if(TYCOON_WEB_NAV)
    foreach(sub IN ITEMS traffic input game app)
      add_subdirectory(${sub})
    endforeach()
    list(APPEND web_tests game/economy)
  else()
    add_subdirectory(game EXCLUDE_FROM_ALL)
  endif()
  add_subdirectory(tests/support)
  foreach(tests IN LISTS web_tests)
    add_subdirectory(tests/${tests})
  endforeach()
endmacro()
