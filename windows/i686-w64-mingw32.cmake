# SPDX-License-Identifier: Apache-2.0
# 32-bit Windows (32-bit Office).
set(LINTOK_MINGW_TRIPLET i686-w64-mingw32)
set(LINTOK_MINGW_ARCH x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)
