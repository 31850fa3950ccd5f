// SPDX-License-Identifier: GPL-3.0-or-later
// PNG pictures of the screen through libpng.
#include "platform/png_shot.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/graphics.h"

namespace {

// libpng reports errors through longjmp; this keeps the stream and structures in one place so
// that every way out releases them.
bool Encode(std::FILE* stream, const uint8_t* rgb, int width, int height)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] =
            const_cast<png_bytep>(rgb + static_cast<size_t>(y) * static_cast<size_t>(width) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, stream);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

// Writes the picture; a half-written file is removed.
bool WritePng(const std::string& path, const uint8_t* rgb, int width, int height)
{
    if (width <= 0 || height <= 0) return false;
    std::FILE* stream = std::fopen(path.c_str(), "wb");
    if (stream == nullptr) return false;
    bool ok = Encode(stream, rgb, width, height);
    ok = std::fclose(stream) == 0 && ok;
    if (!ok) std::remove(path.c_str());
    return ok;
}

// The shown page as the palette colours it; the cursor lives only in what hosts present.
bool WriteVisualPagePng(const std::string& path)
{
    std::vector<uint8_t> rgb(static_cast<size_t>(ScreenWidth) * ScreenHeight * 3);
    RenderVisualPage(rgb.data());
    return WritePng(path, rgb.data(), ScreenWidth, ScreenHeight);
}
