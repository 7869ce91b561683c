# vessa_add_test(<name> SOURCES <files...> LIBS <targets...> [XVFB])
#
# Builds one QtTest executable and registers it with CTest. Every test runs through
# run-test.sh, which gives it a private HOME, XDG_CONFIG_HOME and runtime folder and fixes
# the platform, time zone and locale, so tests never touch the user's files or each other's.
function(vessa_add_test name)
    cmake_parse_arguments(ARG "XVFB" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
    set(platform offscreen)
    if(ARG_XVFB)
        set(platform xvfb)
    endif()
    add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/cmake/run-test.sh ${platform} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "VESSA_RUN_DIR=${VESSA_RUN_DIR};VESSA_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
