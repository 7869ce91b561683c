# vessa_add_test(<name> SOURCES <files...> LIBS <targets...> [XVFB])
#
# Builds one QtTest executable and registers it with CTest. Every test runs through
# run-test.sh, which gives it a private HOME, XDG_CONFIG_HOME and runtime folder and fixes
# the platform, time zone and locale, so tests never touch the user's files or each other's;
# the fixture RealHome (tests/CMakeLists.txt) checks that none wrote into the real home all the
# same. Every test links VessaTestSupport (tests/support).
#
# All tests share one precompiled header, made once by a small host target built with the tests'
# flags (tests carry no definitions of their own that the header's Qt files look at).
# Qt's test library passes the build folder's absolute path to every test (for QFINDTESTDATA, which
# no test uses): with it no test compilation of one clone could reuse another clone's cache entries.
get_target_property(test_definitions Qt5::Test INTERFACE_COMPILE_DEFINITIONS)
if(test_definitions)
    list(FILTER test_definitions EXCLUDE REGEX "^QT_TESTCASE_BUILDDIR=")
    set_target_properties(Qt5::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${test_definitions}")
endif()

function(vessa_add_test name)
    cmake_parse_arguments(ARG "XVFB" "" "SOURCES;LIBS" ${ARGN})
    if(VESSA_PRECOMPILED_HEADERS AND NOT TARGET VessaTestPrecompiled)
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/tests/TestPrecompiled.cpp CONTENT "// The tests' precompiled header is made here.\n")
        add_library(VessaTestPrecompiled OBJECT ${CMAKE_BINARY_DIR}/tests/TestPrecompiled.cpp)
        # Qt's widget headers, but not the definitions linking Qt5::Widgets brings (QT_GUI_LIB...):
        # a header made with a definition serves only compilations that have it too.
        target_link_libraries(VessaTestPrecompiled PRIVATE Qt5::Test)
        target_include_directories(VessaTestPrecompiled SYSTEM PRIVATE $<TARGET_PROPERTY:Qt5::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
        set_target_properties(VessaTestPrecompiled PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
        vessa_precompile_qt_headers(VessaTestPrecompiled <QtCore> <QGuiApplication> <QApplication> <QLabel> <QPushButton>
            <QSignalSpy>)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test VessaTestSupport ${ARG_LIBS})
    vessa_reuse_precompiled_headers(${name} VessaTestPrecompiled)
    # A test includes its own .moc file, so its moc unit is all but empty: loading the compiled
    # header would cost it a second of CPU for nothing.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
    set(platform offscreen)
    if(ARG_XVFB)
        set(platform xvfb)
    endif()
    add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/cmake/run-test.sh ${platform} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED RealHome
        ENVIRONMENT "VESSA_RUN_DIR=${VESSA_RUN_DIR};VESSA_SHIPPED_DIR=${VESSA_SHIPPED_DIR};VESSA_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# vessa_test_system_call_faults(<name>)
#
# Links tests/support/SystemCallFaults.cpp into the test: it stands in for the C library's file
# calls, so that the test can make them fail on demand. Compiled without the precompiled header,
# which would bring the C library's declarations in before it.
function(vessa_test_system_call_faults name)
    set(source ${CMAKE_SOURCE_DIR}/tests/support/SystemCallFaults.cpp)
    target_sources(${name} PRIVATE ${source})
    set_source_files_properties(${source} TARGET_DIRECTORY ${name} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
