// The tables of every screen and the defaults its parameters start from. Texts are bytes of
// the Kamenicky code page; where a text holds a letter outside ASCII or one of the program's
// own signs, the comment beside it shows how it reads on the screen.
#include "input/section_layout.h"

#include "core/app_state.h"

SectionLayoutRecord SectionLayout;

namespace {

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
    const char* scaleLabel;  // the tick texts, each the value it stands over
};

// Codes of the program's own signs.
constexpr char Omega = '\xEA';             // ω
constexpr char Delta = '\xEB';             // δ
constexpr char Lambda = '\xE7';            // λ
constexpr const char* PhaseUnit = "\x14";  // π: phases are set in multiples of it

// Free oscillations of a spring-mass oscillator: amplitude, mass, stiffness, damping and the
// period, which is computed from mass and stiffness.
const RowDefault FreeRows[] = {
    {'A', ' ', "[m]", "", 0.0, 1750, 175, 47, 302, 175, "-0.1 0 0.1"},
    {'m', ' ', "[kg]", "", 0.146, 700, 98, 0, 196, 0, "0 0.1 0.2 0.3 0.4 0.5"},
    {'k', ' ', "[N/m]", "", 20, 8.75, 175, 87, 350, 0, "0 10 20 30 40"},
    {'b', ' ', "[s ]", "-1", 0, 175, 0, 0, 350, 0, "0 1 2"},
    {'T', ' ', "[s]", "", 0.53, 233, 123, 0, 350, 0, "0 0.5 1 1.5"},
};

// Forced oscillations: force amplitude, mass, stiffness, damping, the natural angular
// frequency (computed) and the driving angular frequency (the screen's own row).
const RowDefault ForcedRows[] = {
    {'F', ' ', "[N]", "", 0, 350, 0, 0, 87, 0, "0 1"},
    {'m', ' ', "[kg]", "", 0.146, 700, 98, 0, 196, 0, "0 0.1 0.2 0.3 0.4 0.5"},
    {'k', ' ', "[N/m]", "", 20, 8.75, 175, 87, 350, 0, "0 10 20 30 40"},
    {'b', ' ', "[s ]", "-1", 1, 116, 116, 0, 350, 0, "0 1 2 3"},
    {Omega, ' ', "[s ]", "-1", 11.855, 7.7, 93, 0, 350, 0, "0 10 20 30 40"},
    {Omega, ' ', "[s ]", "-1", 0, 7.7, 0, 0, 210, 0, "0 10 20 30 40"},
};

// Composition of parallel oscillations: two amplitudes, the phase difference and two
// angular frequencies.
const RowDefault ParallelRows[] = {
    {'A', '1', "[m]", "", 0.035, 2000, 70, 0, 145, 0, "0 0.05 0.1 0.15"},
    {'A', '2', "[m]", "", 0.035, 2000, 70, 0, 145, 0, "0 0.05 0.1 0.15"},
    {Delta, ' ', PhaseUnit, "", 0, 160, 0, 0, 346, 0, "0 1 2"},
    {Omega, '1', "[s ]", "-1", 15, 10, 150, 0, 350, 0, "0 10 20 30"},
    {Omega, '2', "[s ]", "-1", 15, 10, 150, 0, 350, 0, "0 10 20 30"},
};

// Composition of perpendicular oscillations: two angular frequencies and the phase difference.
const RowDefault PerpendicularRows[] = {
    {Omega, '1', "[s ]", "-1", 15, 10, 150, 0, 350, 0, "0 10 20 30"},
    {Omega, '2', "[s ]", "-1", 15, 10, 150, 0, 350, 0, "0 10 20 30"},
    {Delta, ' ', PhaseUnit, "", 0, 160, 0, 0, 322, 0, "0 1 2"},
};

// Progressive waves: amplitude, wavelength and period.
const RowDefault ProgressiveRows[] = {
    {'A', ' ', "[cm]", "", 3, 64, 192, 0, 320, 0, "0 1 2 3 4 5"},
    {Lambda, ' ', "[cm]", "", 12, 14, 168, 0, 350, 0, "0 5 10 15 20 25"},
    {'T', ' ', "[s]", "", 2.4, 64, 154, 0, 320, 0, "0 1 2 3 4 5"},
};

// Standing waves: the same quantities with other defaults.
const RowDefault StandingRows[] = {
    {'A', ' ', "[cm]", "", 2, 64, 130, 0, 160, 0, "0 1 2 3 4 5"},
    {Lambda, ' ', "[cm]", "", 12, 14, 168, 0, 350, 0, "0 5 10 15 20 25"},
    {'T', ' ', "[s]", "", 2.4, 64, 153, 0, 320, 0, "0 1 2 3 4 5"},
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
    row.scaleLabel = def.scaleLabel;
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
