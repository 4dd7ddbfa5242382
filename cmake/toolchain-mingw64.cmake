# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 and runs the
# resulting programs (tests, GoogleTest discovery) under Wine.
#
#   cmake -S . -B build-windows -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake -DNEXOLAR_BUILD_GUI=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(NEXOLAR_MINGW_PREFIX x86_64-w64-mingw32)
# The posix thread model, so that std::thread and std::mutex exist.
set(CMAKE_C_COMPILER ${NEXOLAR_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NEXOLAR_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${NEXOLAR_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${NEXOLAR_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Self-contained programs: Wine (or a Windows PC) needs no MinGW runtime DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(NEXOLAR_WINE NAMES wine wine-stable wine64 PATHS /usr/lib/wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${NEXOLAR_WINE})
