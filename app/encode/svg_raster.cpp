// SPDX-License-Identifier: Apache-2.0
#include "svg_raster.h"

#include <cairo.h>
#include <dlfcn.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lintok {
namespace {

// The SVG renderer and what it draws on, loaded the first time an SVG is
// read back: a batch that only writes files does not pay for loading them.
struct Renderer {
  Renderer() {
    library = dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_LOCAL);
    loaded = library != nullptr && Find(new_from_data, "rsvg_handle_new_from_data") &&
             Find(set_dpi, "rsvg_handle_set_dpi") &&
             Find(intrinsic_size, "rsvg_handle_get_intrinsic_size_in_pixels") &&
             Find(render_document, "rsvg_handle_render_document") &&
             Find(object_unref, "g_object_unref") && Find(error_free, "g_error_free") &&
             Find(surface_create, "cairo_image_surface_create") && Find(create, "cairo_create") &&
             Find(set_source_rgb, "cairo_set_source_rgb") && Find(paint, "cairo_paint") &&
             Find(destroy, "cairo_destroy") && Find(surface_flush, "cairo_surface_flush") &&
             Find(surface_data, "cairo_image_surface_get_data") &&
             Find(surface_stride, "cairo_image_surface_get_stride") &&
             Find(surface_destroy, "cairo_surface_destroy");
    if (!loaded) {
      const char* why = dlerror();
      std::fprintf(stderr, "lintok-encode: SVG files cannot be read back: %s\n",
                   why != nullptr ? why : "the SVG renderer does not load");
    }
  }
  // Found in the library or in those it uses (GLib, cairo).
  template <class Function>
  bool Find(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    return function != nullptr;
  }

  void* library = nullptr;
  bool loaded = false;
  decltype(&rsvg_handle_new_from_data) new_from_data = nullptr;
  decltype(&rsvg_handle_set_dpi) set_dpi = nullptr;
  decltype(&rsvg_handle_get_intrinsic_size_in_pixels) intrinsic_size = nullptr;
  decltype(&rsvg_handle_render_document) render_document = nullptr;
  decltype(&g_object_unref) object_unref = nullptr;
  decltype(&g_error_free) error_free = nullptr;
  decltype(&cairo_image_surface_create) surface_create = nullptr;
  decltype(&cairo_create) create = nullptr;
  decltype(&cairo_set_source_rgb) set_source_rgb = nullptr;
  decltype(&cairo_paint) paint = nullptr;
  decltype(&cairo_destroy) destroy = nullptr;
  decltype(&cairo_surface_flush) surface_flush = nullptr;
  decltype(&cairo_image_surface_get_data) surface_data = nullptr;
  decltype(&cairo_image_surface_get_stride) surface_stride = nullptr;
  decltype(&cairo_surface_destroy) surface_destroy = nullptr;
};

}  // namespace

GreyPicture RasteriseSvg(std::string_view svg, double dpi) {
  GreyPicture picture{"svg", 0, 0, {}};
  static const Renderer r;
  if (!r.loaded) return picture;
  constexpr int kMaxSide = 16384;
  GError* error = nullptr;
  RsvgHandle* handle = r.new_from_data(reinterpret_cast<const guint8*>(svg.data()),
                                       static_cast<gsize>(svg.size()), &error);
  if (handle == nullptr) {
    if (error != nullptr) r.error_free(error);
    return picture;
  }
  r.set_dpi(handle, dpi);
  double width = 0, height = 0;
  // A picture too large at `dpi` is drawn at the resolution that fits.
  if (r.intrinsic_size(handle, &width, &height) && (width > kMaxSide || height > kMaxSide)) {
    const double fitting = dpi * kMaxSide / std::max(width, height);
    r.set_dpi(handle, std::floor(fitting * 1000) / 1000);
  }
  if (!r.intrinsic_size(handle, &width, &height) || width < 1 || height < 1 || width > kMaxSide ||
      height > kMaxSide) {
    r.object_unref(handle);
    return picture;
  }
  const int w = static_cast<int>(std::ceil(width));
  const int h = static_cast<int>(std::ceil(height));
  cairo_surface_t* surface = r.surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = r.create(surface);
  r.set_source_rgb(cr, 1, 1, 1);
  r.paint(cr);
  const RsvgRectangle viewport{0, 0, width, height};
  const bool drawn = r.render_document(handle, cr, &viewport, &error);
  if (error != nullptr) r.error_free(error);
  r.destroy(cr);
  r.surface_flush(surface);
  if (drawn) {
    picture.width = w;
    picture.height = h;
    picture.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const unsigned char* data = r.surface_data(surface);
    const int stride = r.surface_stride(surface);
    for (int y = 0; y < h; ++y) {
      const auto* row =
          reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < w; ++x) {
        const std::uint32_t p = row[x];
        const unsigned red = (p >> 16) & 0xff, green = (p >> 8) & 0xff, blue = p & 0xff;
        picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                       static_cast<std::size_t>(x)] =
            static_cast<unsigned char>((red * 299 + green * 587 + blue * 114 + 500) / 1000);
      }
    }
  }
  r.surface_destroy(surface);
  r.object_unref(handle);
  return picture;
}

}  // namespace lintok
