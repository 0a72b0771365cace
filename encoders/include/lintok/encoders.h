// SPDX-License-Identifier: Apache-2.0
/* The encoder libraries' entry points.
 *
 *   libQXBCA_32.so: TTFBarA, TTFTextA, Exist1
 *   libQXBCB_32.so: TTFBarB, TTFTextB, Exist1
 *
 * Every string returned is an automation string (lintok/autostring.h) that the
 * caller owns and frees with SysFreeString. Data is a zero-terminated byte
 * string; null counts as empty.
 *
 * On Windows the libraries are QXBCA_32.dll and QXBCB_32.dll, their calls use
 * the __stdcall convention (LINTOK_CALL) and every result is a BSTR made by
 * oleaut32's SysAllocStringByteLen: take its length with SysStringByteLen and
 * free it with SysFreeString (oleauto.h), casting the char pointer to BSTR. */
#ifndef LINTOK_ENCODERS_H
#define LINTOK_ENCODERS_H

#include <stdint.h>

#include "lintok/codes.h"

#ifdef _WIN32
#define LINTOK_CALL __stdcall
#else
#define LINTOK_CALL
#include "lintok/autostring.h"
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Library A (LintokCodeA). Data of 1 to 48 bytes. */
char* LINTOK_CALL TTFBarA(int32_t code, const char* data);
char* LINTOK_CALL TTFTextA(int32_t code, const char* data);

/* Library B (LintokCodeB). Data of 1 to 96 bytes. */
char* LINTOK_CALL TTFBarB(int32_t code, const char* data);
char* LINTOK_CALL TTFTextB(int32_t code, const char* data);

/* -1 when at least one regular file matches `path` (wildcards * and ?),
 * else 0. A path ending in '/', ':' or '\' searches that folder for any file. */
int16_t LINTOK_CALL Exist1(const char* path);

#ifdef __cplusplus
}
#endif

#endif
