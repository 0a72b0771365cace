# SPDX-License-Identifier: Apache-2.0
# Packs the zip for Windows users (run by the lintok_windows_zip target):
#   NAME/32-bit/QXBCA_32.dll, QXBCB_32.dll    for 32-bit Office and programs
#   NAME/64-bit/QXBCA_32.dll, QXBCB_32.dll    for 64-bit Office and programs
#   NAME/fonts/*.ttf, NAME/fonts/OFL.txt      the barcode fonts and their licence
#   NAME/README.txt, NAME/Lintok.bas          install notes, the VBA module
#   NAME/LICENSE.txt                          the licence of the DLLs and the module
# Text files get Windows line ends (the VBA editor imports modules by lines).
set(stage ${OUT}/windows/zip-stage)
set(top ${stage}/${NAME})
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${top}/32-bit ${top}/64-bit ${top}/fonts)
foreach(dll QXBCA_32.dll QXBCB_32.dll)
  file(COPY ${DLLS32}/${dll} DESTINATION ${top}/32-bit)
  file(COPY ${DLLS64}/${dll} DESTINATION ${top}/64-bit)
endforeach()
file(GLOB fonts ${FONTS}/*.ttf)
file(COPY ${fonts} DESTINATION ${top}/fonts)
foreach(pair "${DOCS}/README.txt|README.txt" "${DOCS}/Lintok.bas|Lintok.bas" "${LICENCE}|LICENSE.txt"
    "${FONT_LICENCE}|fonts/OFL.txt")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  file(READ ${from} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${top}/${to} "${text}")
endforeach()
file(REMOVE ${OUT}/${NAME}.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT}/${NAME}.zip --format=zip ${NAME}
  WORKING_DIRECTORY ${stage} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not write ${OUT}/${NAME}.zip")
endif()
message(STATUS "Wrote ${OUT}/${NAME}.zip")
