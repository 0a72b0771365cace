# SPDX-License-Identifier: Apache-2.0
# Cross-compiling for Windows with Debian's mingw-w64 compilers. The including
# file sets LINTOK_MINGW_TRIPLET: i686-w64-mingw32 or x86_64-w64-mingw32. The
# "-posix" compilers are used because the test programs use std::thread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${LINTOK_MINGW_ARCH})
set(CMAKE_C_COMPILER ${LINTOK_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LINTOK_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${LINTOK_MINGW_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${LINTOK_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
