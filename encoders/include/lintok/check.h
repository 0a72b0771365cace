// SPDX-License-Identifier: Apache-2.0
/* Whether a barcode holds exactly the data it is drawn for.
 *
 *   liblintok_check.so: LintokCheckData
 *
 * The encoder libraries never refuse characters: they drop what a symbology
 * cannot take, pad short numbers with zeros, cut long ones and recompute a
 * check digit given with the data, so that every call returns a string. A
 * program that prints barcodes asks this library first: either the barcode of
 * the data holds exactly that data (with what the symbology itself adds: its
 * start, stop and check characters, Code 3 of 9's capitals for lower case,
 * Codabar's default start and stop letters, EAN-14's and SSCC's application
 * identifier, SSCC's extension digit 3), or it gets the reason why not. */
#ifndef LINTOK_CHECK_H
#define LINTOK_CHECK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Room for the bytes LintokCheckData hands back, the zero byte included. */
#define LINTOK_CHECK_DATA_SIZE 100
#define LINTOK_CHECK_REASON_SIZE 256

/* Checks `length` bytes of `data` (zero bytes included: a zero byte inside
 * the data is refused, as the libraries would stop there) for the symbology
 * `code` of library `library` (0 = A, 1 = B; lintok/codes.h).
 *
 * Returns 1 when the barcode holds exactly the data, and writes to
 * `encoder_data` (LINTOK_CHECK_DATA_SIZE bytes) the zero-terminated data to
 * pass to the library's entry points: the data itself, or for a complete
 * EAN/UPC, EAN-14 or SSCC number with its right check digit the number
 * without it (the library computes the same digit again; SSCC also without
 * its extension digit 3, which the library puts in front).
 *
 * Returns 0 when it does not, and writes to `reason` (LINTOK_CHECK_REASON_SIZE
 * bytes) one zero-terminated line of ASCII that says why: which character at
 * which position (from 1), and what the symbology takes.
 *
 * Either output may be null. The call keeps no state and may be made from
 * several threads at once. */
int32_t LintokCheckData(int32_t library, int32_t code, const char* data, uint32_t length,
                        char* encoder_data, char* reason);

#ifdef __cplusplus
}
#endif

#endif
