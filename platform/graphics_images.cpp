// SPDX-License-Identifier: GPL-3.0-or-later
// Image blocks: a rectangle of the active page saved into a buffer and put back, in the
// format of docs/image-block-format.md (width and height, then packed 4-bit rows).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/graphics_internal.h"

namespace {

constexpr size_t HeaderBytes = 4;

// Bytes of one packed row of `width` pixels.
inline size_t RowBytes(size_t width) { return (width + 1) / 2; }

// Reads a little-endian 16-bit number.
inline unsigned ReadU16(const uint8_t* p) { return p[0] | (p[1] << 8); }

// Writes a little-endian 16-bit number.
inline void WriteU16(uint8_t* p, unsigned value)
{
    p[0] = static_cast<uint8_t>(value & 0xFF);
    p[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

}  // namespace

// Bytes needed for the rectangle x1..x2, y1..y2 (inclusive) as an image block.
unsigned ImageSize(int x1, int y1, int x2, int y2)
{
    const int64_t width = std::llabs(static_cast<int64_t>(x2) - x1) + 1;
    const int64_t height = std::llabs(static_cast<int64_t>(y2) - y1) + 1;
    if (width > 0xFFFF || height > 0xFFFF) return 0;
    // Sides of 16 bits make at most 4 + 32,768 * 65,535 bytes, which a 32-bit size_t (the
    // browser's) holds as well.
    const size_t bytes =
        HeaderBytes + RowBytes(static_cast<size_t>(width)) * static_cast<size_t>(height);
    return static_cast<unsigned>(bytes);
}

// Saves the rectangle (viewport-relative, not clipped to the viewport) into `buffer`, which
// holds ImageSize bytes. Pixels outside the page are saved as colour 0.
void GetImage(int x1, int y1, int x2, int y2, void* buffer)
{
    RequireGraphics();
    if (ImageSize(x1, y1, x2, y2) == 0) return;
    const ViewPortSettings& v = Graphics.view;
    int64_t left = std::min(x1, x2) + static_cast<int64_t>(v.x1);
    int64_t top = std::min(y1, y2) + static_cast<int64_t>(v.y1);
    unsigned width = static_cast<unsigned>(std::llabs(static_cast<int64_t>(x2) - x1) + 1);
    unsigned height = static_cast<unsigned>(std::llabs(static_cast<int64_t>(y2) - y1) + 1);
    uint8_t* out = static_cast<uint8_t*>(buffer);
    WriteU16(out, width);
    WriteU16(out + 2, height);
    out += HeaderBytes;
    const uint8_t* pixels = ActivePixels();
    const size_t rowBytes = RowBytes(width);
    for (unsigned r = 0; r < height; ++r, out += rowBytes) {
        const int64_t y = top + r;
        if (y < 0 || y >= ScreenHeight) {
            std::memset(out, 0, rowBytes);
            continue;
        }
        const uint8_t* row = pixels + y * ScreenWidth;
        if (left >= 0 && left + width <= ScreenWidth) {
            // The whole row lies on the page: pack pairs straight from it.
            const uint8_t* src = row + left;
            const size_t pairs = width / 2;
            for (size_t b = 0; b < pairs; ++b)
                out[b] = static_cast<uint8_t>((src[2 * b] << 4) | src[2 * b + 1]);
            if (width & 1) out[pairs] = static_cast<uint8_t>(src[width - 1] << 4);
            continue;
        }
        for (size_t b = 0; b < rowBytes; ++b) {
            uint8_t packed = 0;
            for (unsigned half = 0; half < 2; ++half) {
                const size_t column = 2 * b + half;
                const int64_t x = left + static_cast<int64_t>(column);
                uint8_t value = 0;
                if (column < width && x >= 0 && x < ScreenWidth) value = row[x] & 15;
                packed = static_cast<uint8_t>(packed | (half == 0 ? value << 4 : value));
            }
            out[b] = packed;
        }
    }
}

// Puts a block with its top-left corner at (x, y) of the viewport, clipped to the page.
// Only the pixels whose bytes lie within the `size` bytes of the buffer are drawn.
void PutImage(int x, int y, const void* buffer, size_t size)
{
    RequireGraphics();
    if (!buffer || size < HeaderBytes) return;
    const uint8_t* block = static_cast<const uint8_t*>(buffer);
    const size_t width = ReadU16(block);
    const size_t height = ReadU16(block + 2);
    if (width == 0 || height == 0) return;
    const size_t rowBytes = RowBytes(width);
    const size_t dataBytes = size - HeaderBytes;
    const ViewPortSettings& v = Graphics.view;
    const int64_t left = static_cast<int64_t>(x) + v.x1;
    const int64_t top = static_cast<int64_t>(y) + v.y1;
    uint8_t* pixels = ActivePixels();
    const uint8_t* data = block + HeaderBytes;
    // Columns of the block that fall on the page.
    const int64_t firstColumn = std::max<int64_t>(0, -left);
    const int64_t lastColumn =
        std::min<int64_t>(static_cast<int64_t>(width) - 1, ScreenWidth - 1 - left);
    for (size_t r = 0; r < height; ++r) {
        const size_t rowStart = r * rowBytes;
        if (rowStart >= dataBytes) break;
        int64_t py = top + static_cast<int64_t>(r);
        if (py < 0) continue;
        if (py >= ScreenHeight) break;
        // Pixels of this row whose byte the buffer holds.
        const int64_t held = static_cast<int64_t>(std::min(rowBytes, dataBytes - rowStart)) * 2;
        const int64_t last = std::min(lastColumn, held - 1);
        uint8_t* row = pixels + py * ScreenWidth;
        const uint8_t* source = data + rowStart;
        int64_t column = firstColumn;
        if ((column & 1) && column <= last) {
            row[left + column] = source[column / 2] & 15;
            ++column;
        }
        // Whole bytes: two pixels each.
        for (; column + 1 <= last; column += 2) {
            const uint8_t packed = source[column / 2];
            row[left + column] = packed >> 4;
            row[left + column + 1] = packed & 15;
        }
        if (column <= last) row[left + column] = source[column / 2] >> 4;
    }
    MarkActivePageChanged();
}
