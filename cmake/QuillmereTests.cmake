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

# The tests' own code (mostly GoogleTest's and Qt Test's macros) costs the compiler far more for
# its debug information than for anything else. With QUILLMERE_LEAN_TESTS (the i386 and
# sanitizer builds of scripts/setup) it is built without; the program's own code is always built
# as the build type says.
option(QUILLMERE_LEAN_TESTS "Build the tests' own code without debug information" OFF)

function(quillmere_test_code target)
  if(QUILLMERE_LEAN_TESTS)
    target_compile_options(${target} PRIVATE -g0)
  endif()
endfunction()
