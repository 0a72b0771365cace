# SPDX-License-Identifier: Apache-2.0
# 64-bit Windows (64-bit Office).
set(LINTOK_MINGW_TRIPLET x86_64-w64-mingw32)
set(LINTOK_MINGW_ARCH AMD64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)
