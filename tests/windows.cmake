# The files that ship, run under Wine.

set(TRELVO_GOOGLETEST /usr/src/googletest CACHE PATH "GoogleTest's sources, to cross-compile")
set(googletest ${TRELVO_GOOGLETEST}/googletest)
add_library(gtest_main STATIC ${googletest}/src/gtest-all.cc ${googletest}/src/gtest_main.cc)
target_include_directories(gtest_main SYSTEM PUBLIC ${googletest}/include PRIVATE ${googletest})
target_compile_options(gtest_main PRIVATE -w -O0)

add_executable(gateway_test gateway_test.cpp)
target_link_libraries(gateway_test PRIVATE reference stand_in gtest_main)
add_test(NAME Wine.Gateway COMMAND gateway_test)

add_test(NAME Wine.Console COMMAND sh -c [[yes 1e-3 | "$@" calcGp]] -
         ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:trelvo_console>)
set_tests_properties(Wine.Console PROPERTIES PASS_REGULAR_EXPRESSION
                     "(6e-06 )+(1\\.8e-05 )+(1\\.2e-05 )+\r?\n")
