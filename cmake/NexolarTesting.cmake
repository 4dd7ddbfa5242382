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
            PROPERTIES ENVIRONMENT "${NEXOLAR_TEST_ENVIRONMENT}" TIMEOUT ${ARG_TIMEOUT})
    elseif(ARG_KIND STREQUAL "qtest")
        target_link_libraries(${name} PRIVATE Qt6::Test)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "${NEXOLAR_TEST_ENVIRONMENT}" TIMEOUT ${ARG_TIMEOUT})
    else()
        message(FATAL_ERROR "nexolar_add_test(${name}): KIND must be gtest or qtest")
    endif()
endfunction()
