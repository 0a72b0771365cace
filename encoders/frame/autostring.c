// SPDX-License-Identifier: Apache-2.0
#include "lintok/autostring.h"

#include <stdlib.h>
#include <string.h>

#define LINTOK_EXPORT __attribute__((visibility("default")))

LINTOK_EXPORT char* SysAllocStringByteLen(const char* bytes, uint32_t len) {
  /* Count, bytes and a terminating zero; the count is what callers rely on. */
  size_t total = sizeof(uint32_t) + (size_t)len + 1;
  unsigned char* block = malloc(total);
  if (block == NULL) return NULL;
  memcpy(block, &len, sizeof len);
  char* s = (char*)(block + sizeof(uint32_t));
  if (bytes != NULL) {
    memcpy(s, bytes, len);
  } else {
    memset(s, 0, len);
  }
  s[len] = '\0';
  return s;
}

LINTOK_EXPORT uint32_t SysStringByteLen(char* s) {
  if (s == NULL) return 0;
  uint32_t len;
  memcpy(&len, s - sizeof(uint32_t), sizeof len);
  return len;
}

LINTOK_EXPORT void SysFreeString(char* s) {
  if (s != NULL) free(s - sizeof(uint32_t));
}
