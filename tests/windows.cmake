# The files that ship, run under Wine.

set(TRELVO_GOOGLETEST /usr/src/googletest CACHE PATH "GoogleTest's sources, to cross-compile")
set(googletest ${TRELVO_GOOGLETEST}/googletest)
add_library(gtest_main STATIC ${googletest}/src/gtest-all.cc ${googletest}/src/gtest_main.cc)
target_include_directories(gtest_main SYSTEM PUBLIC ${googletest}/include PRIVATE ${googletest})
target_compile_options(gtest_main PRIVATE -w -O0)

add_executable(gateway_test gateway_test.cpp)
target_link_libraries(gateway_test PRIVATE reference stand_in gtest_main)
add_test(NAME Wine.Gateway COMMAND gateway_test)

# With every input 0.001, a row of G v is 1e-06 times its number of terms.
add_test(NAME Wine.Console COMMAND sh -c [[
  result=$(yes 1e-3 | "$@" calcGp) &&
    echo "$result" | grep -E '^(6e-06 ){6}(1.8e-05 ){702}(1.2e-05 ){12}\s?$'
  ]] - ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:trelvo_console>)

# Windows has a strtod of its own.
add_test(NAME Wine.ConsoleRefusesBrokenNumbers COMMAND sh -c [[
  for word in 1.5e- 0x1p 0x. 0xp1 'nan(1,2)'; do
    complaint=$(yes "$word" | "$@" calcGp 2>&1)
    [ $? = 2 ] && echo "$complaint" | grep 'element 1 of Qs: not a number' || exit 1
  done
  ]] - ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:trelvo_console>)
