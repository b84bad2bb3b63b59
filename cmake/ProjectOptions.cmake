# Compile settings shared by every target of our own: strict warnings, and the sanitizers in test builds.
add_library(duo_options INTERFACE)
target_compile_options(duo_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Werror)
if(DUO_SANITIZE)
  target_compile_options(duo_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined
                                                -fno-omit-frame-pointer)
  target_link_options(duo_options INTERFACE -fsanitize=address,undefined)
endif()

# duo_add_test(NAME source... LIBS lib...): one GoogleTest program, registered with CTest test by test.
function(duo_add_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} engine_testing GTest::gtest_main duo_options)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
