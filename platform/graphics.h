// SPDX-License-Identifier: GPL-3.0-or-later
// The graphics layer: a 640 x 350, 16-colour display with two pages, drawn through a small
// set of operations in the style of the old Borland graphics library. It knows no window
// system; the hosts read the pages through RenderVisualPage and the page-change hook.
//
// Coordinates are pixels, x to the right and y down, relative to the current viewport.
// Colours are palette indices 0..15. Texts are bytes of the Kamenicky code page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 350;
constexpr int PageCount = 2;
// A page drawn over whichever page is shown: where nothing is drawn on it (or it was cleared)
// the shown page shows through. It is drawn like any other page (SetActivePage), never shown
// by itself, and it is empty unless the program draws on it.
constexpr int OverlayPage = PageCount;
// The value of an overlay pixel that lets the shown page through.
constexpr uint8_t OverlayClear = 0x10;

// Justification (SetTextJustify).
constexpr int LeftText = 0, CenterText = 1, RightText = 2;
constexpr int BottomText = 0, TopText = 2;  // vertical centre is CenterText (1)

// Fill patterns (SetFillStyle) and line widths (SetLineStyle).
constexpr int EmptyFill = 0, SolidFill = 1, SlashFill = 4;
constexpr int SolidLine = 0;
constexpr int NormWidth = 1, ThickWidth = 3;

// Fonts: 0 is the 8 x 8 bitmap font, 1 triplex and 2 small once registered;
// InstallUserFont hands out numbers from 3 on.
constexpr int DefaultFont = 0, TriplexFont = 1, SmallFont = 2;

struct ViewPortSettings {
    int x1, y1, x2, y2;
    bool clip;
};

struct FillSettings {
    int pattern;
    int color;
};

struct LineSettings {
    int style;
    int thickness;
};

struct TextSettings {
    int font, direction, size, horiz, vert;
};

// Everything that steers drawing: the drawn page, the viewport, the colours and styles, the
// text settings with the stroked fonts' scale, and the current position.
struct DrawingSettings {
    int activePage;
    ViewPortSettings view;
    int color;
    FillSettings fill;
    LineSettings line;
    int currentX, currentY;
    TextSettings text;
    int multX, divX, multY, divY;
};

// --- Drivers, fonts and the mode --------------------------------------------------------

// Driver and mode numbers of InitGraph: the VGA driver in its 640 x 350, 16-colour mode with
// two pages; asking the driver to be detected picks the same.
constexpr int DetectDriver = 0, VgaDriver = 9;
constexpr int VgaMode640x350 = 1;

// The display driver that is part of the program (nothing is read from disk for it).
const void* BuiltInDisplayDriver();
// Registers a display driver; a negative result means refused.
int RegisterBGIdriver(const void* driver);
// Registers a stroked font held in memory in the format of docs/stroked-font-format.md.
// Returns the font's number (given by the name in its header), or a negative value when
// the data are refused. The bytes must stay valid for the rest of the run.
int RegisterBGIfont(const uint8_t* data, size_t size);
// Sets up both pages (cleared to colour 0), the default palette and all default settings.
void InitGraph(int driver, int mode, std::string_view path);
void CloseGraph();
bool GraphicsInitialised();
// A host that cannot show graphics calls this before InitGraph: InitGraph then fails and
// the first drawing operation ends the program with exit code 1 and this message.
void SetGraphicsUnavailable(const char* message);

// --- Pages, palette, viewport ------------------------------------------------------------

void SetActivePage(int page);
void SetVisualPage(int page);
int GetActivePage();
int GetVisualPage();
void ClearDevice();
void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
ViewPortSettings GetViewSettings();
void ClearViewPort();
// Makes the overlay's absolute rectangle (inclusive, clipped to the screen) let the shown page
// through again.
void ClearOverlay(int left, int top, int right, int bottom);
// Whether the overlay is shown over the visual page (it is, unless a window over the whole
// picture, such as the help window, hides it while it is open); its pixels are kept either way.
void ShowOverlay(bool shown);
bool OverlayShown();

// For drawing something aside: the settings as they are, and putting them back afterwards.
DrawingSettings GetDrawingSettings();
void SetDrawingSettings(const DrawingSettings& settings);

// EGA palette values: 6 bits rgbRGB.
void SetAllPalette(const uint8_t values[16]);
void SetPalette(int index, int value);
void GetPalette(uint8_t values[16]);

// --- Drawing state and primitives ----------------------------------------------------------

void SetColor(int color);
int GetColor();
void SetFillStyle(int pattern, int color);
FillSettings GetFillSettings();
void SetLineStyle(int style, unsigned pattern, int thickness);
LineSettings GetLineSettings();

void MoveTo(int x, int y);
int GetX();
int GetY();
void LineTo(int x, int y);
void Line(int x1, int y1, int x2, int y2);
void Rectangle(int x1, int y1, int x2, int y2);
void Bar(int x1, int y1, int x2, int y2);
// An open polyline through `count` points given as x, y pairs.
void DrawPoly(int count, const int* points);
// A filled disc (start 0, end 360) outlined in the drawing colour; the vertical radius is
// the horizontal one times the aspect ratio of the 350-line mode.
void PieSlice(int x, int y, int startAngle, int endAngle, int radius);
void PutPixel(int x, int y, int color);
int GetPixel(int x, int y);

// --- Text ------------------------------------------------------------------------------

void SetTextStyle(int font, int direction, int size);
void SetUserCharSize(int multX, int divX, int multY, int divY);
void SetTextJustify(int horiz, int vert);
TextSettings GetTextSettings();
void OutTextXY(int x, int y, std::string_view text);
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);
// Names a stroked font file: the first four characters of `name`, upper-cased, plus ".CHR",
// read through the file source (where the data files are found, platform/files.h) the first
// time the font is selected. Returns its number.
int InstallUserFont(std::string_view name);
// Font 0's glyphs for codes 128..255: 1024 bytes (8 per glyph, top row first, most
// significant bit leftmost), kept by address like the old BIOS vector, not copied.
void SetUpperGlyphs(const uint8_t* glyphs);

// --- Image blocks ------------------------------------------------------------------------

// Bytes needed to hold the rectangle x1..x2, y1..y2 (inclusive) as an image block.
unsigned ImageSize(int x1, int y1, int x2, int y2);
void GetImage(int x1, int y1, int x2, int y2, void* buffer);
// Places the block with its top-left corner at (x, y) of the viewport, clipped to the page
// (not to the viewport). `size` is the number of bytes the buffer holds: a block whose
// header promises more is drawn only as far as its data go. The block's pixels replace the
// page's (the only way the program puts a block).
void PutImage(int x, int y, const void* buffer, size_t size);

// --- For the hosts, shots and tests ------------------------------------------------------

// The 640 x 350 colour indices of a page, one byte per pixel, row by row (of the overlay:
// OverlayClear where the shown page shows through).
const uint8_t* PagePixels(int page);
// Converts the visual page, with the overlay over it, through the current palette into
// 640 x 350 x 3 bytes of RGB.
void RenderVisualPage(uint8_t* rgb);
// The RGB of an EGA palette value: each channel 0x55 * (2 * primary + secondary).
void EgaToRgb(int value, uint8_t rgb[3]);
// Counts every change of page memory, per page, and for a shown page the overlay's changes too;
// hosts compare it to know what to present.
uint32_t PageGeneration(int page);
// Called after every SetVisualPage, so that a host can pace and present the change.
void SetVisualPageHook(void (*hook)(int page));
// Font 0's 8 rows of one code (top row first, most significant bit leftmost), or nullptr for
// codes 128..255 while no upper glyph table is installed: hosts write their own messages
// with the program's letters.
const uint8_t* BitmapGlyph(uint8_t code);
