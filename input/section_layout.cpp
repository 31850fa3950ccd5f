// The tables of every screen and the defaults its parameters start from. Texts are bytes of
// the Kamenicky code page; where a text holds a letter outside ASCII or one of the program's
// own signs, the comment beside it shows how it reads on the screen.
#include "input/section_layout.h"

#include <initializer_list>

#include "core/app_state.h"

SectionLayoutRecord SectionLayout;

namespace {

// One tick text of a scale label and the character column it starts at.
struct Tick {
    const char* text;
    int column;
};

// A scale label: its length in characters and its ticks, blanks everywhere else.
struct ScaleLabelLayout {
    int length;
    std::initializer_list<Tick> ticks;
};

// The thirteen scale labels; rows refer to them by number 1..13.
const ScaleLabelLayout ScaleLabelLayouts[13] = {
    {87, {{"-0.1", 0}, {"0", 43}, {"0.1", 84}}},                                        // 1
    {87, {{"0", 0}, {"0.1", 16}, {"0.2", 34}, {"0.3", 51}, {"0.4", 68}, {"0.5", 84}}},  // 2
    {87, {{"0", 0}, {"10", 21}, {"20", 42}, {"30", 64}, {"40", 85}}},                   // 3
    {86, {{"0", 0}, {"1", 42}, {"2", 85}}},                                             // 4
    {87, {{"0", 0}, {"1", 86}}},                                                        // 5
    {86, {{"0", 0}, {"1", 28}, {"2", 56}, {"3", 85}}},                                  // 6
    {86, {{"0", 0}, {"10", 19}, {"20", 38}, {"30", 57}, {"40", 76}}},                   // 7
    {87, {{"0", 0}, {"0.1", 84}}},                                                      // 8
    {87, {{"0", 0}, {"2", 86}}},                                                        // 9
    {87, {{"0", 0}, {"10", 24}, {"20", 49}, {"30", 73}}},                               // 10
    {87, {{"0", 0}, {"2", 81}}},                                                        // 11
    {87, {{"0", 0}, {"1", 16}, {"2", 32}, {"3", 48}, {"4", 64}, {"5", 80}}},            // 12
    {87, {{"0", 0}, {"5", 17}, {"10", 34}, {"15", 52}, {"20", 69}, {"25", 85}}},        // 13
};

// Lays the ticks of label `number` (1..13) out over a line of blanks.
std::string ScaleLabel(int number)
{
    const ScaleLabelLayout& layout = ScaleLabelLayouts[number - 1];
    std::string label(static_cast<size_t>(layout.length), ' ');
    for (const Tick& tick : layout.ticks) {
        const std::string text = tick.text;
        label.replace(static_cast<size_t>(tick.column), text.size(), text);
    }
    return label;
}

// The default of one parameter row.
struct RowDefault {
    char symbol;
    char subscript;
    const char* unit;
    const char* unitExponent;
    double value;
    double scale;
    int16_t position;
    int16_t minPosition;
    int16_t maxPosition;
    int16_t zeroPosition;
    int label;
};

// Codes of the program's own signs.
constexpr char Omega = '\xEA';             // ω
constexpr char Delta = '\xEB';             // δ
constexpr char Lambda = '\xE7';            // λ
constexpr const char* PhaseUnit = "\x14";  // π: phases are set in multiples of it

// Free oscillations of a spring-mass oscillator: amplitude, mass, stiffness, damping and the
// period, which is computed from mass and stiffness.
const RowDefault FreeRows[] = {
    {'A', ' ', "[m]", "", 0.0, 1750, 175, 47, 302, 175, 1},
    {'m', ' ', "[kg]", "", 0.146, 700, 98, 0, 196, 0, 2},
    {'k', ' ', "[N/m]", "", 20, 8.75, 175, 87, 350, 0, 3},
    {'b', ' ', "[s ]", "-1", 0, 175, 0, 0, 350, 0, 4},
    {'T', ' ', "[s]", "", 0.53, 233, 123, 0, 350, 0, 4},
};

// Forced oscillations: force amplitude, mass, stiffness, damping, the natural angular
// frequency (computed) and the driving angular frequency (the screen's own row).
const RowDefault ForcedRows[] = {
    {'F', ' ', "[N]", "", 0, 350, 0, 0, 87, 0, 5},
    {'m', ' ', "[kg]", "", 0.146, 700, 98, 0, 196, 0, 2},
    {'k', ' ', "[N/m]", "", 20, 8.75, 175, 87, 350, 0, 3},
    {'b', ' ', "[s ]", "-1", 1, 116, 116, 0, 350, 0, 6},
    {Omega, ' ', "[s ]", "-1", 11.855, 7.7, 93, 0, 350, 0, 7},
    {Omega, ' ', "[s ]", "-1", 0, 7.7, 0, 0, 210, 0, 7},
};

// Composition of parallel oscillations: two amplitudes, the phase difference and two
// angular frequencies.
const RowDefault ParallelRows[] = {
    {'A', '1', "[m]", "", 0.035, 2000, 70, 0, 145, 0, 8},
    {'A', '2', "[m]", "", 0.035, 2000, 70, 0, 145, 0, 8},
    {Delta, ' ', PhaseUnit, "", 0, 160, 0, 0, 346, 0, 9},
    {Omega, '1', "[s ]", "-1", 15, 10, 150, 0, 350, 0, 10},
    {Omega, '2', "[s ]", "-1", 15, 10, 150, 0, 350, 0, 10},
};

// Composition of perpendicular oscillations: two angular frequencies and the phase difference.
const RowDefault PerpendicularRows[] = {
    {Omega, '1', "[s ]", "-1", 15, 10, 150, 0, 350, 0, 10},
    {Omega, '2', "[s ]", "-1", 15, 10, 150, 0, 350, 0, 10},
    {Delta, ' ', PhaseUnit, "", 0, 160, 0, 0, 322, 0, 11},
};

// Progressive waves: amplitude, wavelength and period.
const RowDefault ProgressiveRows[] = {
    {'A', ' ', "[cm]", "", 3, 64, 192, 0, 320, 0, 12},
    {Lambda, ' ', "[cm]", "", 12, 14, 168, 0, 350, 0, 13},
    {'T', ' ', "[s]", "", 2.4, 64, 154, 0, 320, 0, 12},
};

// Standing waves: the same quantities with other defaults.
const RowDefault StandingRows[] = {
    {'A', ' ', "[cm]", "", 2, 64, 130, 0, 160, 0, 12},
    {Lambda, ' ', "[cm]", "", 12, 14, 168, 0, 350, 0, 13},
    {'T', ' ', "[s]", "", 2.4, 64, 153, 0, 320, 0, 12},
};

// The captions and menu texts that hold letters or signs beyond ASCII.
constexpr const char* StartCaption =
    "\x9B"
    "TART";  // "ŠTART"
constexpr const char* ChangeDampingCaption =
    "ZME"
    "\xA5"
    " b";  // "ZMEŇ b"
constexpr const char* ResonanceCaption =
    "A=A("
    "\xEA"
    ")";  // "A=A(ω)"
constexpr const char* ForcedItem =
    "N"
    "\xA3"
    "ten"
    "\x82"
    " kmity";  // "Nútené kmity"
constexpr const char* StandingItem =
    "Stojat"
    "\x82"
    " vlny";  // "Stojaté vlny"
constexpr const char* ParallelItem =
    "Skladanie"
    "\xBA\xB9"
    "kmitov";  // "Skladanie∥kmitov"
constexpr const char* PerpendicularItem =
    "Skladanie"
    "\xC8\xBC"
    "kmitov";  // "Skladanie⊥kmitov"

// Captions of the function keys F1..F10 of each screen; an empty text leaves a button bare.
const char* const KeyCaptionTable[SectionCount][KeyCaptionCount] = {
    // main menu
    {"HELP", "", "", "", "MOUSE", "", "", "", "", "EXIT"},
    // free oscillations
    {"HELP", "y=y(t)", "v=v(t)", "a=a(t)", "STEP", "GRAF", "NASTAV", StartCaption, "", "EXIT"},
    // forced oscillations
    {"HELP", ResonanceCaption, "", "", "STEP", "", "NASTAV", StartCaption, ChangeDampingCaption,
     "EXIT"},
    // composition of parallel oscillations
    {"HELP", "y1=y(t)", "y2=y(t)", "y=y(t)", "STEP", "GRAF", "NASTAV", StartCaption, "ZMENA",
     "EXIT"},
    // composition of perpendicular oscillations
    {"HELP", "y1", "y2", "y", "STEP", "", "NASTAV", StartCaption, "ZMENA", "EXIT"},
    // progressive waves
    {"HELP", "TRANSV", "LONGIT", "", "STEP", "GRAF", "NASTAV", StartCaption, "ZMENA", "EXIT"},
    // standing waves
    {"HELP", "TRANSV", "LONGIT", "", "STEP", "GRAF", "NASTAV", StartCaption, "ZMENA", "EXIT"},
};

// The main-menu items, top to bottom; the two-byte signs are drawn by two glyphs together.
const char* const MenuItemTable[MenuItemCount] = {
    "Kmity", ForcedItem, ParallelItem, PerpendicularItem, "Vlny", StandingItem, "Koniec programu",
};

// What each screen sets besides its texts and rows.
struct SectionCodes {
    ScreenVariant variant;
    int16_t helpTopic;
    int16_t lastRow;
    const char* familyWord;
    bool oscillator;  // sets the spring's stretch and the mass's offset
    const RowDefault* rows;
    int rowCount;
};

// By section; the forced oscillations start in their setting variant.
const SectionCodes SectionTable[SectionCount] = {
    {ScreenVariant::MainMenu, 1, 0, nullptr, false, nullptr, 0},
    {ScreenVariant::FreeOscillations, 2, 4, "KMITY", true, FreeRows, 5},
    {ScreenVariant::ForcedSetting, 3, 4, "KMITY", true, ForcedRows, 6},
    {ScreenVariant::ParallelComposition, 4, 4, "KMITY", true, ParallelRows, 5},
    {ScreenVariant::PerpendicularComposition, 5, 2, "KMITY", true, PerpendicularRows, 3},
    {ScreenVariant::ProgressiveWaves, 6, 2, "VLNY", false, ProgressiveRows, 3},
    {ScreenVariant::StandingWaves, 7, 2, "VLNY", false, StandingRows, 3},
};

// The spring's static extension and the mass's offset every oscillator screen starts with.
constexpr int16_t DefaultSpringStretch = 72;
constexpr int16_t DefaultMassOffset = 0;
// Far from every length the panel asks for (those are at least 8).
constexpr int16_t NoFigureDrawn = 0;

// Puts one row back to its default. valueText is the panel's and stays as it is.
void FillRow(ParameterRow& row, const RowDefault& def)
{
    row.value = def.value;
    row.scale = def.scale;
    row.position = def.position;
    row.minPosition = def.minPosition;
    row.maxPosition = def.maxPosition;
    row.zeroPosition = def.zeroPosition;
    row.symbol = def.symbol;
    row.subscript = def.subscript;
    row.unit = def.unit;
    row.unitExponent = def.unitExponent;
    row.scaleLabel = ScaleLabel(def.label);
}

}  // namespace

// Fills captions, menu, family word, rows and AppState codes of `section`.
void FillSectionLayout(Section section)
{
    const int index = static_cast<int>(section);
    if (index < 0 || index >= SectionCount) return;
    const SectionCodes& codes = SectionTable[index];

    for (int i = 0; i < KeyCaptionCount; ++i)
        SectionLayout.keyCaptions[i] = KeyCaptionTable[index][i];
    SetCurrentScreen(codes.variant);
    AppState.helpTopic = codes.helpTopic;

    if (section == Section::MainMenu) {
        for (int i = 0; i < MenuItemCount; ++i) SectionLayout.menuItems[i] = MenuItemTable[i];
        return;
    }

    AppState.lastRow = codes.lastRow;
    SectionLayout.familyWord = codes.familyWord;
    for (int r = 0; r < codes.rowCount; ++r) FillRow(SectionLayout.rows[r], codes.rows[r]);
    if (codes.oscillator) {
        AppState.springStretch = DefaultSpringStretch;
        AppState.massOffset = DefaultMassOffset;
        // The frame shows the spring at rest, not at the stretch the panel computes: no
        // length counts as drawn, so the first change redraws the figure.
        AppState.drawnFigureLength = NoFigureDrawn;
    }
}
