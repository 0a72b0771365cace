// SPDX-License-Identifier: Apache-2.0
/* The symbology codes of the encoder libraries and the bytes of Code 128
 * data that stand for function codes, SHIFT and subset changes. */
#ifndef LINTOK_CODES_H
#define LINTOK_CODES_H

#include <stdint.h>

/* The symbology codes and the Code 128 data bytes, with fixed values: they
 * are what crosses the libraries' boundary, as int32_t code and data bytes.
 * Any other code returns the data unchanged. */
#ifdef __cplusplus
#define LINTOK_ENUM(name) enum name : int32_t
#else
#define LINTOK_ENUM(name) enum name
#endif

/* clang-format off */
/* Library A's codes. */
LINTOK_ENUM(LintokCodeA){
    LINTOK_A_CODE39 = 1,                  /* Code 3 of 9, no check character */
    LINTOK_A_CODE39_MOD43 = 2,            /* with the modulo 43 check character */
    LINTOK_A_CODE39_FULL_ASCII = 3,       /* full ASCII */
    LINTOK_A_CODE39_FULL_ASCII_MOD43 = 4, /* full ASCII with modulo 43 */
    LINTOK_A_I25 = 5,                     /* Interleaved 2 of 5, no check digit */
    LINTOK_A_I25_USS = 6,                 /* USS modulo 10 check digit */
    LINTOK_A_I25_OPCC = 7,                /* OPCC modulo 10 check digit */
    LINTOK_A_CODE93 = 8,                  /* Code 93 full ASCII, checks C and K */
    LINTOK_A_CODABAR = 9,
    LINTOK_A_CLSI_CODABAR = 10, /* 13 digits and a check digit */
    LINTOK_A_MSI = 11,          /* MSI Plessey, modulo 10 check digit */
};

/* Library B's codes. */
LINTOK_ENUM(LintokCodeB){
    LINTOK_B_EAN13 = 1,
    LINTOK_B_EAN8 = 2,
    LINTOK_B_UPCA = 3,
    LINTOK_B_UPCE = 4,
    LINTOK_B_EAN14 = 5,          /* application identifier (01) in Code 128 */
    LINTOK_B_SSCC = 6,           /* application identifier (00) in Code 128 */
    LINTOK_B_CODE128_AUTO = 7,   /* Code 128, start subset chosen from the data */
    LINTOK_B_CODE128_A = 8,      /* start in subset A */
    LINTOK_B_CODE128_B = 9,      /* start in subset B */
    LINTOK_B_CODE128_C = 10,     /* start in subset C */
};

/* Bytes of Code 128 data (library B, codes 5 to 10) that stand for a Code
 * 128 value, not for a character; bytes 136 to 255 are skipped. */
LINTOK_ENUM(LintokCode128Byte){
    LINTOK_128_NUL = 128,    /* the NUL character, which data cannot hold */
    LINTOK_128_FNC3 = 129,
    LINTOK_128_FNC2 = 130,
    LINTOK_128_SHIFT = 131,  /* the next character from the other of A and B */
    LINTOK_128_CODE_C = 132,
    LINTOK_128_CODE_B = 133, /* FNC4 in subset B */
    LINTOK_128_CODE_A = 134, /* FNC4 in subset A */
    LINTOK_128_FNC1 = 135,
};
/* clang-format on */

#endif
