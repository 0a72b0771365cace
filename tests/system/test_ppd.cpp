// SPDX-License-Identifier: Apache-2.0
#include "test_ppd.h"

#include <sstream>

namespace lintok::testing {

std::string PpdText(const TestPpd& ppd) {
  std::ostringstream out;
  out << R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "LINTOKT.PPD"
*Manufacturer: "Lintok"
*Product: "(Lintok Test Printer)"
*ModelName: "Lintok Test Printer"
*ShortNickName: "Lintok Test Printer"
*NickName: "Lintok Test Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
)ppd";
  out << "*DefaultPageSize: " << ppd.default_page_size << "\n";
  out << R"ppd(*PageSize Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageSize A5/A5: "<</PageSize[420 595]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
)ppd";
  out << "*DefaultPageRegion: " << ppd.default_page_size << "\n";
  out << R"ppd(*PageRegion Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageRegion A5/A5: "<</PageSize[420 595]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
)ppd";
  out << "*DefaultImageableArea: " << ppd.default_page_size << "\n";
  out << R"ppd(*ImageableArea Letter/US Letter: "18 36 594 756"
*ImageableArea A4/A4: "18 36 577 806"
*ImageableArea A5/A5: "18 36 402 559"
)ppd";
  out << "*DefaultPaperDimension: " << ppd.default_page_size << "\n";
  out << R"ppd(*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
*PaperDimension A5/A5: "420 595"
)ppd";
  if (ppd.resolution_option) {
    out << "*OpenUI *Resolution/Resolution: PickOne\n"
        << "*OrderDependency: 10 AnySetup *Resolution\n"
        << "*DefaultResolution: " << ppd.default_resolution << "\n"
        << "*Resolution 300dpi/300 DPI: \"<</HWResolution[300 300]>>setpagedevice\"\n"
        << "*Resolution 600dpi/600 DPI: \"<</HWResolution[600 600]>>setpagedevice\"\n"
        << "*Resolution 600x1200dpi/600x1200 DPI: \"<</HWResolution[600 1200]>>setpagedevice\"\n"
        << "*CloseUI: *Resolution\n";
  } else {
    out << "*DefaultResolution: " << ppd.default_resolution << "\n";
  }
  out << "*DefaultFont: Courier\n*Font Courier: Standard \"(002.004S)\" Standard ROM\n";
  return out.str();
}

}  // namespace lintok::testing
