# Every part by itself, and the module in the stand-in host and in Octave.

find_package(GTest REQUIRED)
include(GoogleTest)

# add_gtest(<name> <library>...) builds <name>.cpp and registers each of its tests.
function(add_gtest name)
  add_executable(${name} ${name}.cpp)
  target_link_libraries(${name} PRIVATE reference GTest::gtest_main ${ARGN})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

add_gtest(kernels_test trelvo_kernels)
add_gtest(signatures_test trelvo_signatures)
add_gtest(conversions_test trelvo_gateway stand_in)
add_gtest(gateway_test stand_in)
add_gtest(console_test)
add_dependencies(console_test trelvo_console)
target_compile_definitions(console_test PRIVATE CONSOLE="$<TARGET_FILE:trelvo_console>")

# Octave cannot load a module that needs the runtime of the sanitizers.
if(NOT TRELVO_SANITIZE)
  set(octave octave-cli --norc --no-history --path $<TARGET_FILE_DIR:trelvo_mex>)
  add_test(NAME Octave.Module COMMAND ${octave} ${CMAKE_CURRENT_SOURCE_DIR}/octave_test.m)
  add_test(NAME Octave.Example COMMAND ${octave} ${PROJECT_SOURCE_DIR}/examples/six_masses.m)
endif()

# Options that would change results must stop the compiler, with the reason.
set(inexact_options -ffast-math -ffinite-math-only -funsafe-math-optimizations -fno-signed-zeros)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  list(APPEND inexact_options -mfpmath=387)
endif()
foreach(option ${inexact_options})
  add_test(NAME Kernels.Refuse${option}
           COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only ${option} -I. kernels/calcAB.cpp
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(Kernels.Refuse${option} PROPERTIES
                       PASS_REGULAR_EXPRESSION "error: .*exact to the bit")
endforeach()
