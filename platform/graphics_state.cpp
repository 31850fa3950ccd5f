// SPDX-License-Identifier: GPL-3.0-or-later
// The graphics mode itself: initialisation, the two pages, the palette, the viewport, the
// drawing settings, and what the hosts read to show the visual page.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/graphics_internal.h"
#include "platform/platform_state.h"

GraphicsState& Graphics = PlatformState.graphics;

namespace {

// The display driver built into the program; its address is all that identifies it.
const char BuiltInDriver[] = "kmity 640x350x16 two-page display";

// The palette that the mode starts with: the sixteen standard colours of the adapter.
constexpr uint8_t DefaultPalette[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

// Recomputes the clip rectangle from the viewport.
void UpdateClip()
{
    const ViewPortSettings& v = Graphics.view;
    if (v.clip)
        Graphics.clip = {v.x1, v.y1, v.x2, v.y2};
    else
        Graphics.clip = {0, 0, ScreenWidth - 1, ScreenHeight - 1};
}

}  // namespace

// Ends the program with exit code 1 unless the graphics mode is set.
void RequireGraphics()
{
    if (Graphics.initialised) return;
    const char* message =
        Graphics.unavailableMessage
            ? Graphics.unavailableMessage
            : "Graphics error: graphics not initialised (InitGraph was not called)";
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message);
    std::exit(1);
}

// The display driver that is part of the program.
const void* BuiltInDisplayDriver() { return BuiltInDriver; }

// Accepts only the built-in driver.
int RegisterBGIdriver(const void* driver) { return driver == BuiltInDriver ? 0 : -4; }

// Sets up both pages, the default palette and every default setting, in the VGA driver's
// 640 x 350 two-page mode, also when the driver is to be detected. Anything else leaves
// graphics off.
void InitGraph(int driver, int mode, std::string_view)
{
    Graphics.initialised = false;
    if (Graphics.unavailableMessage) return;
    if (!(driver == DetectDriver || (driver == VgaDriver && mode == VgaMode640x350))) return;
    Graphics.initialised = true;
    for (int p = 0; p <= OverlayPage; ++p) {
        std::memset(Graphics.pages[p], p == OverlayPage ? OverlayClear : 0,
                    sizeof Graphics.pages[p]);
        ++Graphics.generation[p];
    }
    Graphics.activePage = 0;
    Graphics.visualPage = 0;
    std::memcpy(Graphics.palette, DefaultPalette, sizeof Graphics.palette);
    Graphics.view = {0, 0, ScreenWidth - 1, ScreenHeight - 1, true};
    UpdateClip();
    Graphics.color = 15;
    Graphics.fill = {SolidFill, 15};
    Graphics.line = {SolidLine, NormWidth};
    Graphics.currentX = Graphics.currentY = 0;
    Graphics.text = {DefaultFont, 0, 1, LeftText, TopText};
    Graphics.multX = Graphics.divX = Graphics.multY = Graphics.divY = 1;
}

// A fresh state in place (the pages are too large for a copy on the stack), keeping what the
// hosts installed.
void ResetGraphicsState()
{
    const char* unavailableMessage = Graphics.unavailableMessage;
    void (*visualPageHook)(int page) = Graphics.visualPageHook;
    uint32_t generation[PageCount + 1];
    for (int p = 0; p <= OverlayPage; ++p) generation[p] = Graphics.generation[p] + 1;
    std::destroy_at(&Graphics);
    std::construct_at(&Graphics);
    Graphics.unavailableMessage = unavailableMessage;
    Graphics.visualPageHook = visualPageHook;
    for (int p = 0; p <= OverlayPage; ++p) Graphics.generation[p] = generation[p];
}

GraphicsState::GraphicsState()
{
    std::memset(pages[OverlayPage], OverlayClear, sizeof pages[OverlayPage]);
}

// Leaves the graphics mode; drawing is refused until the next InitGraph.
void CloseGraph() { Graphics.initialised = false; }

bool GraphicsInitialised() { return Graphics.initialised; }

// Makes InitGraph fail; the first drawing operation then reports `message`.
void SetGraphicsUnavailable(const char* message)
{
    Graphics.unavailableMessage = message;
    Graphics.initialised = false;
}

// Chooses the page that drawing goes to.
void SetActivePage(int page)
{
    RequireGraphics();
    if (page >= 0 && page <= OverlayPage) Graphics.activePage = page;
}

// Chooses the page that is shown, and tells the host.
void SetVisualPage(int page)
{
    RequireGraphics();
    if (page < 0 || page >= PageCount) return;
    Graphics.visualPage = page;
    if (Graphics.visualPageHook) Graphics.visualPageHook(page);
}

int GetActivePage() { return Graphics.activePage; }
int GetVisualPage() { return Graphics.visualPage; }

// Clears the drawn page to colour 0 and resets the viewport to the whole screen.
void ClearDevice()
{
    RequireGraphics();
    std::memset(ActivePixels(), Graphics.activePage == OverlayPage ? OverlayClear : 0,
                sizeof Graphics.pages[0]);
    MarkActivePageChanged();
    Graphics.view = {0, 0, ScreenWidth - 1, ScreenHeight - 1, Graphics.view.clip};
    UpdateClip();
    Graphics.currentX = Graphics.currentY = 0;
}

// Sets the viewport in absolute coordinates; a rectangle not inside the screen is refused.
void SetViewPort(int x1, int y1, int x2, int y2, bool clip)
{
    RequireGraphics();
    if (x1 < 0 || y1 < 0 || x2 >= ScreenWidth || y2 >= ScreenHeight || x1 > x2 || y1 > y2) return;
    Graphics.view = {x1, y1, x2, y2, clip};
    UpdateClip();
    Graphics.currentX = Graphics.currentY = 0;
}

ViewPortSettings GetViewSettings() { return Graphics.view; }

// A copy of every drawing setting.
DrawingSettings GetDrawingSettings()
{
    const GraphicsState& g = Graphics;
    return {g.activePage, g.view, g.color, g.fill, g.line,  g.currentX,
            g.currentY,   g.text, g.multX, g.divX, g.multY, g.divY};
}

// Puts back settings taken by GetDrawingSettings, the clip of the viewport with them.
void SetDrawingSettings(const DrawingSettings& s)
{
    GraphicsState& g = Graphics;
    g.activePage = s.activePage;
    g.view = s.view;
    UpdateClip();
    g.color = s.color;
    g.fill = s.fill;
    g.line = s.line;
    g.currentX = s.currentX;
    g.currentY = s.currentY;
    g.text = s.text;
    g.multX = s.multX;
    g.divX = s.divX;
    g.multY = s.multY;
    g.divY = s.divY;
}

// Fills the viewport with colour 0 and puts the current position at its corner.
void ClearViewPort()
{
    RequireGraphics();
    const ViewPortSettings& v = Graphics.view;
    uint8_t* pixels = ActivePixels();
    for (int y = v.y1; y <= v.y2; ++y)
        std::memset(pixels + y * ScreenWidth + v.x1, 0, v.x2 - v.x1 + 1);
    MarkActivePageChanged();
    Graphics.currentX = Graphics.currentY = 0;
}

// Loads all 16 palette entries; a value above 63 leaves its entry as it is.
void SetAllPalette(const uint8_t values[16])
{
    RequireGraphics();
    for (int i = 0; i < 16; ++i)
        if (values[i] <= 63) Graphics.palette[i] = values[i];
}

// Loads one palette entry with an EGA value.
void SetPalette(int index, int value)
{
    RequireGraphics();
    if (index < 0 || index > 15) return;
    Graphics.palette[index] = static_cast<uint8_t>(value & 63);
}

void GetPalette(uint8_t values[16]) { std::memcpy(values, Graphics.palette, 16); }

void SetColor(int color) { Graphics.color = color & 15; }
int GetColor() { return Graphics.color; }

// Sets the fill pattern and colour; patterns other than empty, solid and slashes are refused.
void SetFillStyle(int pattern, int color)
{
    if (pattern != EmptyFill && pattern != SolidFill && pattern != SlashFill) return;
    Graphics.fill = {pattern, color & 15};
}

FillSettings GetFillSettings() { return Graphics.fill; }

// Sets the line width, 1 or 3. Lines are always solid: a style other than SolidLine, like a
// width other than the two, is refused and the old setting kept; the pattern is not used.
void SetLineStyle(int style, unsigned /*pattern*/, int thickness)
{
    if (style != SolidLine) return;
    if (thickness != NormWidth && thickness != ThickWidth) return;
    Graphics.line = {style, thickness};
}

LineSettings GetLineSettings() { return Graphics.line; }

// Moves the current position, relative to the viewport.
void MoveTo(int x, int y)
{
    Graphics.currentX = x;
    Graphics.currentY = y;
}

int GetX() { return Graphics.currentX; }
int GetY() { return Graphics.currentY; }

// The colour indices of a page (or of the overlay), for hosts, shots and tests.
const uint8_t* PagePixels(int page)
{
    if (page < 0 || page > OverlayPage) page = 0;
    return Graphics.pages[page];
}

// The RGB of an EGA value rgbRGB.
void EgaToRgb(int value, uint8_t rgb[3])
{
    // Bits 2, 1, 0 are red, green, blue; bits 5, 4, 3 their secondary (lower) halves.
    for (int channel = 0; channel < 3; ++channel) {
        int primary = (value >> (2 - channel)) & 1;
        int secondary = (value >> (5 - channel)) & 1;
        rgb[channel] = static_cast<uint8_t>(0x55 * (2 * primary + secondary));
    }
}

// Converts the visual page through the palette into RGB bytes.
void RenderVisualPage(uint8_t* rgb)
{
    uint8_t lookup[16][4] = {};
    for (int i = 0; i < 16; ++i) EgaToRgb(Graphics.palette[i], lookup[i]);
    const bool overlaid = Graphics.overlayShown;
    // The colour shown at each pixel: the overlay's where it has one, eight pixels at a time.
    const uint8_t* pixels = Graphics.pages[Graphics.visualPage];
    const int count = ScreenWidth * ScreenHeight;
    if (overlaid) {
        static uint8_t shown[ScreenWidth * ScreenHeight];
        static_assert(count % 8 == 0 && OverlayClear == 0x10);
        constexpr uint64_t Ones = 0x0101010101010101ull;
        const uint8_t* overlay = Graphics.pages[OverlayPage];
        for (int i = 0; i < count; i += 8) {
            uint64_t own, page;
            std::memcpy(&own, overlay + i, 8);
            std::memcpy(&page, pixels + i, 8);
            const uint64_t clear = ((own >> 4) & Ones) * 0xFF;  // 0xFF where it lets through
            const uint64_t both = (page & clear) | (own & ~clear);
            std::memcpy(shown + i, &both, 8);
        }
        pixels = shown;
    }
    // Each pixel writes four bytes of which the next pixel overwrites the last one.
    for (int i = 0; i < count - 1; ++i) std::memcpy(rgb + 3 * i, lookup[pixels[i] & 15], 4);
    std::memcpy(rgb + 3 * (count - 1), lookup[pixels[count - 1] & 15], 3);
}

void ClearOverlay(int left, int top, int right, int bottom)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, ScreenWidth - 1);
    bottom = std::min(bottom, ScreenHeight - 1);
    if (left > right || top > bottom) return;
    for (int y = top; y <= bottom; ++y)
        std::memset(Graphics.pages[OverlayPage] + y * ScreenWidth + left, OverlayClear,
                    static_cast<size_t>(right - left + 1));
    ++Graphics.generation[OverlayPage];
}

void ShowOverlay(bool shown)
{
    if (Graphics.overlayShown == shown) return;
    Graphics.overlayShown = shown;
    ++Graphics.generation[OverlayPage];
}

bool OverlayShown() { return Graphics.overlayShown; }

uint32_t PageGeneration(int page)
{
    if (page < 0 || page >= PageCount) return 0;
    return Graphics.generation[page] + Graphics.generation[OverlayPage];
}

void SetVisualPageHook(void (*hook)(int page)) { Graphics.visualPageHook = hook; }
