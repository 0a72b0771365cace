#include "svg_raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace lintok {

GreyPicture RasteriseSvg(std::string_view svg, double dpi) {
  GreyPicture picture{"svg", 0, 0, {}};
  constexpr int kMaxSide = 16384;
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()),
                                                 static_cast<gsize>(svg.size()), &error);
  if (handle == nullptr) {
    if (error != nullptr) g_error_free(error);
    return picture;
  }
  rsvg_handle_set_dpi(handle, dpi);
  double width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width < 1 ||
      height < 1 || width > kMaxSide || height > kMaxSide) {
    g_object_unref(handle);
    return picture;
  }
  const int w = static_cast<int>(std::ceil(width));
  const int h = static_cast<int>(std::ceil(height));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  const RsvgRectangle viewport{0, 0, width, height};
  const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
  if (error != nullptr) g_error_free(error);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  if (drawn) {
    picture.width = w;
    picture.height = h;
    picture.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
      const auto* row =
          reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < w; ++x) {
        const std::uint32_t p = row[x];
        const unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                       static_cast<std::size_t>(x)] =
            static_cast<unsigned char>((r * 299 + g * 587 + b * 114 + 500) / 1000);
      }
    }
  }
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  return picture;
}

}  // namespace lintok
