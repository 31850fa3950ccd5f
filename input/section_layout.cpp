// SPDX-License-Identifier: GPL-3.0-or-later
// Filling the tables of the screen being built from the layout it declares. The words come
// from the texts of the run's language (core/texts.h).
#include "input/section_layout.h"

#include "core/app_state.h"

namespace {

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

// Fills captions, family word, rows and AppState codes of the screen.
void FillSectionLayout(const ScreenLayout& layout)
{
    SectionLayout.layout = &layout;
    for (int i = 0; i < KeyCaptionCount; ++i) {
        const KeyCaption& caption = layout.keyCaptions[i];
        SectionLayout.keyCaptions[i] = caption.formula ? caption.formula : Text(caption.word);
    }
    AppState.sectionCode = layout.sectionCode;
    AppState.helpTopic = layout.startHelpTopic;
    if (layout.rowCount == 0) return;

    AppState.lastRow = layout.lastRow;
    SectionLayout.familyWord = Text(layout.familyWord);
    for (int r = 0; r < layout.rowCount; ++r) FillRow(SectionLayout.rows[r], layout.rows[r]);
    if (layout.oscillator) {
        AppState.springStretch = DefaultSpringStretch;
        AppState.massOffset = DefaultMassOffset;
        // The frame shows the spring at rest, not at the stretch the panel computes: no
        // length counts as drawn, so the first change redraws the figure.
        AppState.drawnFigureLength = NoFigureDrawn;
    }
}

int16_t ScreenHelpTopic()
{
    return SectionLayout.layout ? SectionLayout.layout->screenHelpTopic : int16_t{0};
}

bool EndKeyOnBar() { return SectionLayout.layout && SectionLayout.layout->endKeyOnBar; }
