# Registers one CTest test per GoogleTest suite of a test program, each
# running every case of its suite in one process.
#
# A process per case spent most of the test command starting programs under
# the sanitizers (about 0.2 s of processor time each, for cases that take
# milliseconds). The suites are listed when ctest runs, so a new case or
# suite needs no new configure; a program that cannot list its cases stops
# ctest with its output.
#
#   orvane_gtest_suites(TARGET [ENVIRONMENT var=value...] [COST cost]
#                       [DOCUMENTATION_SUITES regex])
# Suites whose name matches DOCUMENTATION_SUITES are labelled documentation;
# COST (CTest's) starts a program's suites before cheaper tests.
function(orvane_gtest_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DOCUMENTATION_SUITES;COST" "ENVIRONMENT")
  if(NOT arg_COST)
    set(arg_COST 0)
  endif()
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  string(JOIN "\n" content
    "set(program [==[$<TARGET_FILE:${target}>]==])"
    "set(environment [==[${arg_ENVIRONMENT}]==])"
    "set(documentation [==[${arg_DOCUMENTATION_SUITES}]==])"
    "execute_process(COMMAND \"\${program}\" --gtest_list_tests"
    "  WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==]"
    "  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)"
    "if(NOT result EQUAL 0)"
    "  message(FATAL_ERROR \"\${program} could not list its tests (\${result}):\\n\${listing}\${errors}\")"
    "endif()"
    "string(REPLACE \"\\n\" \";\" lines \"\${listing}\")"
    "foreach(line IN LISTS lines)"
    "  # A suite's line: its name and a full stop, then perhaps a comment."
    "  if(NOT line MATCHES \"^([A-Za-z0-9_/]+)\\\\.( |\$)\")"
    "    continue()"
    "  endif()"
    "  set(suite \"\${CMAKE_MATCH_1}\")"
    "  add_test(\"\${suite}\" \"\${program}\" \"--gtest_filter=\${suite}.*\")"
    "  set_tests_properties(\"\${suite}\" PROPERTIES ENVIRONMENT \"\${environment}\""
    "    WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==] COST ${arg_COST})"
    "  if(documentation AND suite MATCHES \"\${documentation}\")"
    "    set_tests_properties(\"\${suite}\" PROPERTIES LABELS documentation)"
    "  endif()"
    "endforeach()"
    "")
  file(GENERATE OUTPUT "${script}" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
