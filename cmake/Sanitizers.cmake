# TYCOON_SANITIZE=address : address + undefined behaviour sanitizers
# TYCOON_SANITIZE=thread  : thread sanitizer
set(TYCOON_SANITIZE "" CACHE STRING "Sanitizer build: address, thread or empty")
if(TYCOON_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(TYCOON_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT TYCOON_SANITIZE STREQUAL "")
  message(FATAL_ERROR "TYCOON_SANITIZE must be address, thread or empty")
endif()
