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

# duo_include_root(TARGET folder...): the target and everything that links it see these top-level folders of
# the source tree, and only these (through a folder of links in the build tree). A library sees what it
# links, so an include that reaches up a layer, into a folder the library does not link, does not compile.
function(duo_include_root target)
  set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${ARGN})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# duo_add_bench(NAME source... LIBS lib...): one Google Benchmark program, built into the build's bench/
# folder, where `make bench` runs every one.
function(duo_add_bench name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark duo_options)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()
