# How each of our own targets is compiled.
function(quarnell_compile_settings target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(QUARNELL_SANITIZE)
    target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS)
    target_compile_options(${target} PRIVATE
      -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -Og)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

function(quarnell_library target)
  add_library(${target} STATIC ${ARGN})
  quarnell_compile_settings(${target})
endfunction()

function(quarnell_program target)
  add_executable(${target} ${ARGN})
  quarnell_compile_settings(${target})
endfunction()
