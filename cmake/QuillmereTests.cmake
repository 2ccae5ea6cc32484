# Test discovery that survives a test program that cannot run on this machine.
#
# GoogleTest's discovery runs each program with --gtest_list_tests. Done after the link (the
# default), a program that cannot run here (an i386 program on a kernel without 32-bit support
# and no emulator) breaks the build; done when ctest starts (PRE_TEST), it stops ctest from
# reading any test of the folder. quillmere_discover_tests() discovers when ctest starts and
# first asks the program for its list itself: when that fails, the folder gets one test,
# <target>.runs, that fails with what went wrong, and every other program's tests still run.

include(GoogleTest)

function(quillmere_discover_tests target)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST ${ARGN})

  # gtest_discover_tests has just added its own include file; put the guard in its place.
  get_property(includes DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  list(POP_BACK includes discovery)
  set(guard "${CMAKE_CURRENT_BINARY_DIR}/${target}_guard.cmake")
  set(emulator "")
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
  endif()
  file(GENERATE OUTPUT "${guard}" CONTENT
"set(program [==[$<TARGET_FILE:${target}>]==])
if(EXISTS \"\${program}\")
  execute_process(COMMAND ${emulator} \"\${program}\" --gtest_list_tests
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors TIMEOUT 60)
  if(NOT result EQUAL 0)
    string(STRIP \"\${errors}\" errors)
    add_test(${target}.runs [==[${CMAKE_COMMAND}]==] -E echo
      \"${target} cannot run on this machine (\${result}): \${errors}\")
    set_tests_properties(${target}.runs PROPERTIES FAIL_REGULAR_EXPRESSION \"cannot run\")
    return()
  endif()
endif()
include([==[${discovery}]==])
")
  list(APPEND includes "${guard}")
  set_property(DIRECTORY PROPERTY TEST_INCLUDE_FILES "${includes}")
endfunction()

# The test files themselves (*_test.cpp: mostly GoogleTest's and Qt Test's macros) are built
# without optimisation and without debug information: both cost the compiler far more there than
# anywhere else (a whole x86-64 build took about a quarter less CPU time without them), and a
# test spends its time elsewhere: in the program's own code, and in the tests' generators and
# the plain reference versions of steps, which are built as the build type says.
# QUILLMERE_LEAN_TESTS=OFF builds the test files as the build type says too, for stepping
# through a test in a debugger.
option(QUILLMERE_LEAN_TESTS "Build the test files without optimisation and debug information" ON)

function(quillmere_test_code target)
  if(NOT QUILLMERE_LEAN_TESTS)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "_test\\.cpp$")
  set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "-O0;-g0")
endfunction()
