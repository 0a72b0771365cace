Attribute VB_Name = "Lintok"
' SPDX-License-Identifier: Apache-2.0
' LINTOK barcode encoders for Office macros (Excel, Access, Word).
'
' Copy QXBCA_32.dll and QXBCB_32.dll of your Office's width (32-bit or 64-bit
' folder of the zip) into a folder of your choice and set LintokFolder below
' to it, or put them beside the workbook or into a folder on the PATH.
'
' TTFBarA/TTFBarB return the font string: set it in the symbology's barcode
' font (see BarcodeFont) and it draws the barcode. TTFTextA/TTFTextB return
' the human-readable line. Exist1 is -1 when a file matches a path with * and ?.
Option Explicit

#If VBA7 Then
    ' 64-bit and 32-bit Office 2010 and later. The data is passed ByVal As
    ' String: VBA hands the DLL a pointer to a zero-terminated ANSI copy. The
    ' result is an automation string (BSTR) the DLL allocates; VBA takes it
    ' over as an ANSI string, converts it to a String and frees it.
    Private Declare PtrSafe Function TTFBarA Lib "QXBCA_32.dll" (ByVal Code As Long, ByVal Data As String) As String
    Private Declare PtrSafe Function TTFTextA Lib "QXBCA_32.dll" (ByVal Code As Long, ByVal Data As String) As String
    Private Declare PtrSafe Function TTFBarB Lib "QXBCB_32.dll" (ByVal Code As Long, ByVal Data As String) As String
    Private Declare PtrSafe Function TTFTextB Lib "QXBCB_32.dll" (ByVal Code As Long, ByVal Data As String) As String
    Private Declare PtrSafe Function Exist1 Lib "QXBCA_32.dll" (ByVal Path As String) As Integer
    Private Declare PtrSafe Function SetDllDirectory Lib "kernel32" Alias "SetDllDirectoryA" (ByVal Folder As String) As Long
#Else
    ' 32-bit Office 2007 and earlier.
    Private Declare Function TTFBarA Lib "QXBCA_32.dll" (ByVal Code As Long, ByVal Data As String) As String
    Private Declare Function TTFTextA Lib "QXBCA_32.dll" (ByVal Code As Long, ByVal Data As String) As String
    Private Declare Function TTFBarB Lib "QXBCB_32.dll" (ByVal Code As Long, ByVal Data As String) As String
    Private Declare Function TTFTextB Lib "QXBCB_32.dll" (ByVal Code As Long, ByVal Data As String) As String
    Private Declare Function Exist1 Lib "QXBCA_32.dll" (ByVal Path As String) As Integer
    Private Declare Function SetDllDirectory Lib "kernel32" Alias "SetDllDirectoryA" (ByVal Folder As String) As Long
#End If

' Where the DLLs are; empty: beside the workbook or on the PATH.
Public Const LintokFolder As String = ""

' Symbology codes of library A (TTFBarA/TTFTextA).
Public Const Code39 As Long = 1, Code39Mod43 As Long = 2, Code39Ascii As Long = 3
Public Const Code39AsciiMod43 As Long = 4, Itf As Long = 5, ItfUss As Long = 6
Public Const ItfOpcc As Long = 7, Code93 As Long = 8, Codabar As Long = 9
Public Const ClsiCodabar As Long = 10, Msi As Long = 11
' Symbology codes of library B (TTFBarB/TTFTextB).
Public Const Ean13 As Long = 1, Ean8 As Long = 2, UpcA As Long = 3, UpcE As Long = 4
Public Const Ean14 As Long = 5, Sscc As Long = 6, Code128 As Long = 7
Public Const Code128A As Long = 8, Code128B As Long = 9, Code128C As Long = 10

Private Sub FindDlls()
    Static done As Boolean
    If done Then Exit Sub
    If LintokFolder <> "" Then
        SetDllDirectory LintokFolder
    ElseIf Application.Name = "Microsoft Excel" Then
        If ThisWorkbook.Path <> "" Then SetDllDirectory ThisWorkbook.Path
    End If
    done = True
End Sub

' The string to put into a cell or a text: each byte of the font string as
' the character the barcode fonts draw for it. Bytes above 127 become
' U+F000 + byte, which every barcode font maps to the same glyph, so that no
' code page and no word processor's soft hyphen stands between the string and
' the font.
Public Function FontText(ByVal FontString As String) As String
    Dim bytes() As Byte, i As Long, s As String
    If FontString = "" Then Exit Function
    bytes = StrConv(FontString, vbFromUnicode)
    For i = LBound(bytes) To UBound(bytes)
        If bytes(i) < 128 Then
            s = s & Chr$(bytes(i))
        Else
            s = s & ChrW$(&HF000& + bytes(i))
        End If
    Next i
    FontText = s
End Function

' Library A: the barcode's characters for its font, ready for a cell.
Public Function BarcodeA(ByVal Code As Long, ByVal Data As String) As String
    FindDlls
    BarcodeA = FontText(TTFBarA(Code, Data))
End Function

Public Function ReadableA(ByVal Code As Long, ByVal Data As String) As String
    FindDlls
    ReadableA = TTFTextA(Code, Data)
End Function

' Library B: EAN/UPC, Code 128, EAN-14 and SSCC.
Public Function BarcodeB(ByVal Code As Long, ByVal Data As String) As String
    FindDlls
    BarcodeB = FontText(TTFBarB(Code, Data))
End Function

Public Function ReadableB(ByVal Code As Long, ByVal Data As String) As String
    FindDlls
    ReadableB = TTFTextB(Code, Data)
End Function

Public Function FileExists(ByVal Path As String) As Boolean
    FindDlls
    FileExists = (Exist1(Path) = -1)
End Function

' Example: the data in column A of the active sheet, from row 2 down, becomes
' Code 128 barcodes in column B (font QX128H36, 36 points) with their
' readable line in column C.
Public Sub FillCode128Column()
    Dim sheet As Worksheet, row As Long
    Set sheet = ActiveSheet
    For row = 2 To sheet.Cells(sheet.Rows.Count, 1).End(xlUp).Row
        With sheet.Cells(row, 2)
            .Value = BarcodeB(Code128, CStr(sheet.Cells(row, 1).Value))
            .Font.Name = "QX128H36"
            .Font.Size = 36
        End With
        sheet.Cells(row, 3).Value = ReadableB(Code128, CStr(sheet.Cells(row, 1).Value))
    Next row
    sheet.Columns(2).AutoFit
    sheet.Rows("2:" & row - 1).AutoFit
End Sub
