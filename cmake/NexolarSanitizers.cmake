# Sanitizer builds: every target of the project, GoogleTest included, is
# compiled and linked with the same flags, so that no half of a call goes
# unchecked.
#
#   NEXOLAR_SANITIZE       AddressSanitizer (with LeakSanitizer) and
#                          UndefinedBehaviorSanitizer; any report ends the program.
#   NEXOLAR_BUILD_FUZZERS  the same, plus libFuzzer's coverage hooks (clang only);
#                          the fuzz targets themselves link -fsanitize=fuzzer.

set(NEXOLAR_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer
                            -fno-sanitize-recover=undefined)

if(NEXOLAR_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "NEXOLAR_BUILD_FUZZERS needs clang (libFuzzer), not ${CMAKE_CXX_COMPILER_ID}")
    endif()
    add_compile_options(${NEXOLAR_SANITIZER_FLAGS} -fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=address,undefined)
elseif(NEXOLAR_SANITIZE)
    if(MSVC)
        message(FATAL_ERROR "NEXOLAR_SANITIZE needs GCC or clang")
    endif()
    add_compile_options(${NEXOLAR_SANITIZER_FLAGS})
    add_link_options(-fsanitize=address,undefined)
endif()
