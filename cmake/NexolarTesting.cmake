# Test registration: every test of the project goes through nexolar_add_test,
# so each one runs under CTest with the offscreen Qt platform and never needs
# a display.
#
#   nexolar_add_test(<name> KIND gtest|qtest SOURCES <files...> [LIBRARIES <libs...>])
#
# gtest: a GoogleTest program; every test case becomes a CTest test of its own.
# qtest: a QtTest program; the whole program is one CTest test.

include(GoogleTest)

# GoogleTest is built from its sources (Debian's googletest package) with the
# project's own compiler and flags, so the same tests cross-compile unchanged.
if(NOT TARGET GTest::gtest_main)
    set(NEXOLAR_GOOGLETEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest sources")
    if(NOT EXISTS "${NEXOLAR_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt")
        message(FATAL_ERROR "GoogleTest sources not found in ${NEXOLAR_GOOGLETEST_SOURCE_DIR} "
                            "(Debian package: googletest)")
    endif()
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    add_subdirectory("${NEXOLAR_GOOGLETEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/googletest"
                     EXCLUDE_FROM_ALL SYSTEM)
endif()

set(NEXOLAR_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
if(NEXOLAR_SANITIZE)
    # Any report fails the test: a leak in the project's own code too. The
    # suppressions name leaks inside system libraries only.
    list(APPEND NEXOLAR_TEST_ENVIRONMENT
        "ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:detect_stack_use_after_return=1:strict_string_checks=1"
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

# gtest_discover_tests hands its PROPERTIES on item by item, which splits an
# ENVIRONMENT of more than one variable; the discovered tests get theirs from
# a script that CTest runs after the discovery.
function(nexolar_set_discovered_environment name)
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
    file(WRITE "${script}"
         "if(${name}_TESTS)\n"
         "    set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${NEXOLAR_TEST_ENVIRONMENT}\")\n"
         "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()

function(nexolar_add_test name)
    cmake_parse_arguments(ARG "" "KIND;TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    nexolar_set_warnings(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    if(ARG_KIND STREQUAL "gtest")
        target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock)
        gtest_discover_tests(${name}
            DISCOVERY_MODE PRE_TEST
            DISCOVERY_TIMEOUT 60
            TEST_LIST ${name}_TESTS
            PROPERTIES TIMEOUT ${ARG_TIMEOUT})
        nexolar_set_discovered_environment(${name})
    elseif(ARG_KIND STREQUAL "qtest")
        target_link_libraries(${name} PRIVATE Qt6::Test)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "${NEXOLAR_TEST_ENVIRONMENT}" TIMEOUT ${ARG_TIMEOUT})
    else()
        message(FATAL_ERROR "nexolar_add_test(${name}): KIND must be gtest or qtest")
    endif()
endfunction()
