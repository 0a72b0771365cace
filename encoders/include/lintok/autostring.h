// SPDX-License-Identifier: Apache-2.0
/* Automation strings: length-counted byte strings that cross the encoder
 * libraries' boundary. The 32-bit byte count sits in the 4 bytes just before
 * the returned pointer; the bytes follow, then one zero byte. */
#ifndef LINTOK_AUTOSTRING_H
#define LINTOK_AUTOSTRING_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A new string holding `len` bytes copied from `bytes` (zero bytes when
 * `bytes` is null). Null when memory is exhausted. */
char* SysAllocStringByteLen(const char* bytes, uint32_t len);
/* The byte count of `s`; 0 for null. */
uint32_t SysStringByteLen(char* s);
/* Frees a string made by SysAllocStringByteLen; null does nothing. */
void SysFreeString(char* s);

#ifdef __cplusplus
}
#endif

#endif
