// The tables of every screen and the defaults its parameters start from. The words come from
// the texts of the run's language (core/texts.h); the symbols, units and formulas here are
// bytes of the Kamenicky code page, the same in every language, and where one holds one of
// the program's own signs the comment beside it shows how it reads on the screen.
#include "input/section_layout.h"

#include "core/app_state.h"
#include "core/texts.h"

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

// One caption of the key bar: a word of the language's texts, or a formula that reads the
// same in every language (an empty one leaves the button bare).
struct KeyCaption {
    const char* formula;
    TextId word;
};

constexpr KeyCaption Bare{"", TextId{}};
constexpr KeyCaption Formula(const char* formula) { return {formula, TextId{}}; }
constexpr KeyCaption Word(TextId word) { return {nullptr, word}; }

constexpr KeyCaption Help = Word(TextId::KeyHelp), Step = Word(TextId::KeyStep),
                     Graph = Word(TextId::KeyGraph), Set = Word(TextId::KeySet),
                     Start = Word(TextId::KeyStart), Change = Word(TextId::KeyChange),
                     Exit = Word(TextId::KeyExit), Transverse = Word(TextId::KeyTransverse),
                     Longitudinal = Word(TextId::KeyLongitudinal);
// "A=A(ω)": the resonance curve.
constexpr KeyCaption Resonance = Formula("A=A(\xEA)");

// Captions of the function keys F1..F10 of each screen.
const KeyCaption KeyCaptionTable[SectionCount][KeyCaptionCount] = {
    // main menu
    {Help, Bare, Bare, Bare, Word(TextId::KeyMouse), Bare, Bare, Bare, Bare, Exit},
    // free oscillations
    {Help, Formula("y=y(t)"), Formula("v=v(t)"), Formula("a=a(t)"), Step, Graph, Set, Start, Bare,
     Exit},
    // forced oscillations
    {Help, Resonance, Bare, Bare, Step, Bare, Set, Start, Word(TextId::KeyChangeDamping), Exit},
    // composition of parallel oscillations
    {Help, Formula("y1=y(t)"), Formula("y2=y(t)"), Formula("y=y(t)"), Step, Graph, Set, Start,
     Change, Exit},
    // composition of perpendicular oscillations
    {Help, Formula("y1"), Formula("y2"), Formula("y"), Step, Bare, Set, Start, Change, Exit},
    // progressive waves
    {Help, Transverse, Longitudinal, Bare, Step, Graph, Set, Start, Change, Exit},
    // standing waves
    {Help, Transverse, Longitudinal, Bare, Step, Graph, Set, Start, Change, Exit},
};

// The main-menu items, top to bottom.
constexpr TextId MenuItemTable[MenuItemCount] = {
    TextId::MenuFreeOscillations,
    TextId::MenuForcedOscillations,
    TextId::MenuParallelComposition,
    TextId::MenuPerpendicularComposition,
    TextId::MenuProgressiveWaves,
    TextId::MenuStandingWaves,
    TextId::MenuEnd,
};

// What each screen sets besides its texts and rows.
struct SectionCodes {
    ScreenVariant variant;
    int16_t helpTopic;
    int16_t lastRow;
    TextId familyWord;
    bool oscillator;  // sets the spring's stretch and the mass's offset
    const RowDefault* rows;
    int rowCount;
};

// By section (the main menu has no title box); the forced oscillations start in their
// setting variant.
const SectionCodes SectionTable[SectionCount] = {
    {ScreenVariant::MainMenu, 1, 0, TextId{}, false, nullptr, 0},
    {ScreenVariant::FreeOscillations, 2, 4, TextId::FamilyOscillations, true, FreeRows, 5},
    {ScreenVariant::ForcedSetting, 3, 4, TextId::FamilyOscillations, true, ForcedRows, 6},
    {ScreenVariant::ParallelComposition, 4, 4, TextId::FamilyOscillations, true, ParallelRows, 5},
    {ScreenVariant::PerpendicularComposition, 5, 2, TextId::FamilyOscillations, true,
     PerpendicularRows, 3},
    {ScreenVariant::ProgressiveWaves, 6, 2, TextId::FamilyWaves, false, ProgressiveRows, 3},
    {ScreenVariant::StandingWaves, 7, 2, TextId::FamilyWaves, false, StandingRows, 3},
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

    for (int i = 0; i < KeyCaptionCount; ++i) {
        const KeyCaption& caption = KeyCaptionTable[index][i];
        SectionLayout.keyCaptions[i] = caption.formula ? caption.formula : Text(caption.word);
    }
    SetCurrentScreen(codes.variant);
    AppState.helpTopic = codes.helpTopic;

    if (section == Section::MainMenu) {
        for (int i = 0; i < MenuItemCount; ++i) SectionLayout.menuItems[i] = Text(MenuItemTable[i]);
        return;
    }

    AppState.lastRow = codes.lastRow;
    SectionLayout.familyWord = Text(codes.familyWord);
    for (int r = 0; r < codes.rowCount; ++r) FillRow(SectionLayout.rows[r], codes.rows[r]);
    if (codes.oscillator) {
        AppState.springStretch = DefaultSpringStretch;
        AppState.massOffset = DefaultMassOffset;
        // The frame shows the spring at rest, not at the stretch the panel computes: no
        // length counts as drawn, so the first change redraws the figure.
        AppState.drawnFigureLength = NoFigureDrawn;
    }
}
