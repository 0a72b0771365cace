// SPDX-License-Identifier: Apache-2.0
// Draws a metafile as a Windows program does, for the tests that read the
// barcode back: registers the fonts of a folder for this process only, plays
// a placeable WMF (through SetWinMetaFileBits) or an EMF (PlayEnhMetaFile)
// into a white 24-bit bitmap at its own size on a device of DPI dots per
// inch, as a printer would draw it, and saves it as a BMP file.
//
//   lintok_metafile_player FONT_FOLDER IN.wmf|IN.emf OUT.bmp DPI [IN OUT DPI]...
//
// For every font a metafile creates it prints the face asked for, its
// character set and the face GDI chose: "font QX39HD36 2 -> QX39HD36"; then
// "played IN at DPI dpi".
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

int RegisterFonts(const std::wstring& folder) {
  WIN32_FIND_DATAW entry;
  const HANDLE search = ::FindFirstFileW((folder + L"\\*.ttf").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return 0;
  int count = 0;
  do {
    count +=
        ::AddFontResourceExW((folder + L"\\" + entry.cFileName).c_str(), FR_PRIVATE, nullptr) > 0;
  } while (::FindNextFileW(search, &entry));
  ::FindClose(search);
  return count;
}

std::vector<unsigned char> ReadFile(const std::wstring& path) {
  std::ifstream in(path.c_str(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned U16(const std::vector<unsigned char>& b, std::size_t at) { return b[at] | b[at + 1] << 8; }
int S16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::int16_t>(U16(b, at));
}

// A placeable WMF as an enhanced metafile of the size its header gives.
HENHMETAFILE FromPlaceableWmf(const std::vector<unsigned char>& file) {
  constexpr std::size_t kHeader = 22;
  if (file.size() <= kHeader || U16(file, 0) != 0xCDD7 || U16(file, 2) != 0x9AC6) return nullptr;
  const int inch = static_cast<int>(U16(file, 14));
  if (inch == 0) return nullptr;
  METAFILEPICT picture{};
  picture.mm = MM_ANISOTROPIC;
  picture.xExt = ::MulDiv(S16(file, 10) - S16(file, 6), 2540, inch);  // 0.01 mm
  picture.yExt = ::MulDiv(S16(file, 12) - S16(file, 8), 2540, inch);
  return ::SetWinMetaFileBits(static_cast<UINT>(file.size() - kHeader), file.data() + kHeader,
                              nullptr, &picture);
}

int CALLBACK ReportFont(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM dc) {
  if (record->iType != EMR_EXTCREATEFONTINDIRECTW) return 1;
  const auto* font = reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record);
  const LOGFONTW& wanted = font->elfw.elfLogFont;
  const HFONT made = ::CreateFontIndirectW(&wanted);
  const HGDIOBJ old = ::SelectObject(reinterpret_cast<HDC>(dc), made);
  wchar_t chosen[LF_FACESIZE] = L"";
  ::GetTextFaceW(reinterpret_cast<HDC>(dc), LF_FACESIZE, chosen);
  ::SelectObject(reinterpret_cast<HDC>(dc), old);
  ::DeleteObject(made);
  std::wprintf(L"font %ls %d -> %ls\n", wanted.lfFaceName, wanted.lfCharSet, chosen);
  return 1;
}

bool SaveBmp(const std::wstring& path, int width, int height, const void* bits) {
  const DWORD row = static_cast<DWORD>((width * 3 + 3) & ~3);
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = height;  // bottom-up, as the DIB section holds it
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  info.biSizeImage = row * static_cast<DWORD>(height);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + info.biSizeImage;
  std::ofstream out(path.c_str(), std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info), sizeof info);
  out.write(static_cast<const char*>(bits), info.biSizeImage);
  return static_cast<bool>(out);
}

// Plays `in` into a bitmap of `dpi` dots per inch saved as `out`.
bool Play(const std::wstring& in, const wchar_t* out, int dpi) {
  const bool emf = in.size() > 4 && _wcsicmp(in.c_str() + in.size() - 4, L".emf") == 0;
  const HENHMETAFILE picture = emf ? ::GetEnhMetaFileW(in.c_str()) : FromPlaceableWmf(ReadFile(in));
  if (picture == nullptr || dpi < 1) {
    std::fwprintf(stderr, L"cannot read %ls\n", in.c_str());
    return false;
  }

  // The picture's frame (0.01 mm) in pixels of the device, in a white margin
  // of a fifth of an inch for the quiet zones.
  ENHMETAHEADER header{};
  ::GetEnhMetaFileHeader(picture, sizeof header, &header);
  const RECTL& frame = header.rclFrame;
  const int w = ::MulDiv(frame.right - frame.left, dpi, 2540);
  const int h = ::MulDiv(frame.bottom - frame.top, dpi, 2540);
  const int margin = dpi / 5;
  const int width = w + 2 * margin, height = h + 2 * margin;
  if (w <= 0 || h <= 0 || width > 20000 || height > 20000) {
    std::fwprintf(stderr, L"unusable picture size %d x %d\n", w, h);
    return false;
  }

  const HDC dc = ::CreateCompatibleDC(nullptr);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ::SelectObject(dc, bitmap);
  const RECT all{0, 0, width, height};
  ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  ::EnumEnhMetaFile(nullptr, picture, ReportFont, dc, nullptr);

  const RECT target{margin, margin, margin + w, margin + h};
  if (!::PlayEnhMetaFile(dc, picture, &target)) {
    std::fwprintf(stderr, L"PlayEnhMetaFile failed\n");
    return false;
  }
  ::GdiFlush();
  std::wprintf(L"played %ls at %d dpi\n", in.c_str(), dpi);
  const bool saved = SaveBmp(out, width, height, bits);
  ::DeleteObject(bitmap);
  ::DeleteDC(dc);
  ::DeleteEnhMetaFile(picture);
  return saved;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 5 || (argc - 2) % 3 != 0) {
    std::fwprintf(stderr, L"usage: %ls FONT_FOLDER IN.wmf|IN.emf OUT.bmp DPI [IN OUT DPI]...\n",
                  argv[0]);
    return 2;
  }
  if (RegisterFonts(argv[1]) == 0) {
    std::fwprintf(stderr, L"no fonts registered from %ls\n", argv[1]);
    return 1;
  }
  bool all = true;
  for (int i = 2; i + 2 < argc; i += 3) all = Play(argv[i], argv[i + 1], _wtoi(argv[i + 2])) && all;
  return all ? 0 : 1;
}
