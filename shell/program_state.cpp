// The reset of the program's state, entry by entry of the list in program_state.h.
#include "shell/program_state.h"

#include <algorithm>
#include <iterator>

#include "platform/files.h"
#include "platform/platform_state.h"

// The program's files closed and every global back to its start value, then the machine.
void ResetProgramState()
{
    FileClose(HelpFile);
    FileClose(PictureFile);
    AppState = AppStateRecord{};
    std::fill(std::begin(SineTable), std::end(SineTable), 0.0);
    std::fill(std::begin(SpringPoints), std::end(SpringPoints), SpringPoint{});
    std::fill(std::begin(UpperGlyphBuffer), std::end(UpperGlyphBuffer), uint8_t{0});
    MouseReadRegisters = MouseRegisters{};
    HelpIndex = HelpIndexRecord{};
    HelpDialog = HelpDialogState{};
    SectionLayout = SectionLayoutRecord{};
    SetPanelCoupling(PanelCoupling{});
    ResetSliderDrag();
    std::fill(std::begin(WaveParticles), std::end(WaveParticles), WaveParticle{});
    // The help window's saved screen area, if a run ended while it was open, goes back here.
    ResetPlatformState();
}
