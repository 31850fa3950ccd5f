// SPDX-License-Identifier: GPL-3.0-or-later
// The progressive and the standing waves. The particles are 33 pixels (one centimetre of the
// model) apart; the wave front moves on by lambda / T particles per second, and the particles
// ahead of it stay at rest. Frames are drawn on the hidden page while the previous one is
// shown.
//
// A run goes in model time: one model second a second, slowed where a period would take too
// few frames, the particles placed by the wave at that time from the rows' A (cm), lambda (cm)
// and T (s), and published with the cm scale of the row for the instruments. The wavelength
// is at least two particle distances, and along the row a centimetre of displacement is drawn
// smaller where neighbours would otherwise pass.
//
// Under classic mode the run keeps its old pace and pictures: the amplitude is taken from its
// slider position PA, a transverse displacement drawn as PA sin / 6 pixels and a longitudinal
// one as PA sin / 7; each frame is 0.2 s of model time, or a sixth of the period where that is
// shorter; the wavelength goes down to 0 and nothing is published.
#include "screens/wave_screen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/app_state.h"
#include "core/display_pages.h"
#include "core/mouse.h"
#include "core/pi_constants.h"
#include "core/pixel_math.h"
#include "core/texts.h"
#include "input/command_codes.h"
#include "input/command_input.h"
#include "input/parameter_panel.h"
#include "input/section_layout.h"
#include "instruments/model_clock.h"
#include "instruments/published_graphs.h"
#include "platform/graphics.h"
#include "screens/demonstration_loop.h"
#include "screens/section_frame.h"

namespace {

constexpr int16_t HighestRow = 2;
constexpr int16_t LastParticle = WaveParticleCount - 1;
// Model time per frame, and the fewest frames a period takes: a shorter period is shown
// slowed down, since a crest that moved on by more than half a wavelength in one frame would
// seem to run backwards.
constexpr double FrameTime = 0.2;
constexpr double FramesPerShortestPeriod = 6.0;

// The particles at rest, in the boxes' viewports.
constexpr int16_t RestY = 74;  // transverse box
constexpr int16_t RowY = 27;   // longitudinal box
// A centimetre of the model along the row, and a centimetre of displacement as drawn: the
// slider's 64 positions a centimetre, divided by 6 across the row and by 7 along it.
constexpr double ParticleDistance = 33.0;
constexpr double TransversePixelsPerCentimetre = 64.0 / 6.0;
constexpr double LongitudinalPixelsPerCentimetre = 64.0 / 7.0;
constexpr double CentimetresPerMetre = 100.0;
// The samples of a run keep its latest frames, between this many and twice as many: over a
// minute at 30 frames a second, and a run left running for an hour holds no more.
constexpr size_t KeptFrames = 1800;
constexpr int16_t ParticleRadius = 4;
constexpr int ParticleColour = 9;
constexpr int OutlineColour = 13;

// The interiors of the two boxes, in screen coordinates. The longitudinal particles move in
// the upper part; the rest marks below it are never redrawn.
constexpr int16_t TransverseLeft = 6, TransverseTop = 81, TransverseRight = 632,
                  TransverseBottom = 229;
constexpr int16_t LongitudinalLeft = 6, LongitudinalTop = 234, LongitudinalRight = 632,
                  LongitudinalBottom = 289, LongitudinalMovingBottom = 265;

// Context help topics.
constexpr int16_t ProgressiveSetUpTopic = 23;
constexpr int16_t StandingSetUpTopic = 29;
constexpr int16_t TransverseTopic = 24;
constexpr int16_t LongitudinalTopic = 25;
constexpr int16_t WaitTopic = 23;

int16_t RestX(int i) { return static_cast<int16_t>(33 * i + 40); }

// Where the rest positions stand on the screen: particle 0's column, and the transverse
// box's line through them.
constexpr double FirstRestColumn = TransverseLeft + 40;
constexpr double RestLine = TransverseTop + RestY;

void PutParticlesAtRest()
{
    for (int i = 0; i < WaveParticleCount; ++i) WaveParticles[i] = {RestX(i), RestY};
}

// The phase of particle i at time t: the difference of the two quotients, times 2 pi.
double Phase(const WaveModel& model, double t, int i)
{
    return WavePhaseTwoPi * (t / model.period - i / model.wavelength);
}

// The parameters of the current screen as the animation reads them.
WaveModel CurrentModel()
{
    const ParameterRow* rows = SectionLayout.rows;
    return {rows[0].position, rows[1].value, rows[2].value,
            AppState.sectionCode == StandingWavesScreen.layout.sectionCode, rows[0].value};
}

// Outside classic mode the wavelength row stops at two particle distances (its table keeps
// the classic range down to 0), so that no wave on the row shows as a longer one or runs the
// wrong way. The panel's arrows, drags, Home and End all stop there.
void HoldShortestWavelength()
{
    if (!ModelTimeRuns()) return;
    ParameterRow& wavelength = SectionLayout.rows[1];
    wavelength.minPosition = static_cast<int16_t>(
        std::ceil(ShortestWavelength * wavelength.scale + wavelength.zeroPosition));
}

// The box a run of `kind` moves, in screen coordinates, as the instruments know it.
void BoxOf(WaveKind kind, PublishedGraph& graph)
{
    if (kind == WaveKind::Transverse) {
        graph.left = TransverseLeft, graph.top = TransverseTop;
        graph.right = TransverseRight, graph.bottom = TransverseBottom;
    } else {
        graph.left = LongitudinalLeft, graph.top = LongitudinalTop;
        graph.right = LongitudinalRight, graph.bottom = LongitudinalBottom;
    }
}

// Publishes the particles of a run in the box of `kind`, in place of an earlier run's there
// (the other box keeps its graph with its picture): the rest positions on the row's
// centimetre scale, and the displacement on its own scale, upward across the row or along it.
// Along the row the displacement's scale gives the pixels a particle moves from its rest
// column (origin 0); its caption says which way: u and the perpendicular or the parallel
// sign. Gives the graph's index.
size_t PublishParticles(WaveKind kind, const WaveModel& model)
{
    PublishedGraph graph;
    graph.kind = GraphKind::Particles;
    BoxOf(kind, graph);
    std::vector<PublishedGraph>& graphs = PublishedGraphs();
    std::erase_if(graphs, [&](const PublishedGraph& g) {
        return g.kind == GraphKind::Particles && g.top == graph.top;
    });
    graph.horizontal = {FirstRestColumn, ParticleDistance * CentimetresPerMetre};
    const double perMetre = DisplacementPixelsPerCentimetre(model, kind) * CentimetresPerMetre;
    const bool across = kind == WaveKind::Transverse;
    const PictureScale displacement =
        across ? PictureScale{RestLine, -perMetre} : PictureScale{0.0, perMetre};
    graph.alongRow = !across;
    graph.columns = {
        TimeColumn(),
        {{"x", "m"}, -1, graph.horizontal, "x"},
        {{"u", "m"}, ParticleColour, displacement, across ? "u\xC8\xBC" : "u\xBA\xB9"},
    };
    return PublishGraph(std::move(graph));
}

// Places the particles of the box of `kind` as the wave has moved them by model time t, to
// the nearest pixel of the displacement's scale, and adds them to the samples of `graph`.
void PlaceAndPublishParticles(const WaveModel& model, WaveKind kind, double t, int16_t front,
                              size_t graph)
{
    PutParticlesAtRest();
    const double perCentimetre = DisplacementPixelsPerCentimetre(model, kind);
    for (int i = 0; i < WaveParticleCount; ++i) {
        const double u = WaveDisplacement(model, kind, t, front, i);
        const int16_t pixels = SaturateToInt16(std::round(u * perCentimetre));
        WaveParticle& p = WaveParticles[i];
        if (kind == WaveKind::Transverse)
            p.y = static_cast<int16_t>(RestY - pixels);
        else
            p.x = static_cast<int16_t>(RestX(i) + pixels);
        AppendSamples(graph, {t, i / CentimetresPerMetre, u / CentimetresPerMetre});
    }
    if (graph >= PublishedGraphs().size()) return;
    std::vector<std::vector<double>>& rows = PublishedGraphs()[graph].rows;
    const size_t kept = KeptFrames * WaveParticleCount;
    if (rows.size() >= 2 * kept)
        rows.erase(rows.begin(), rows.end() - static_cast<std::ptrdiff_t>(kept));
}

// The model time one frame advances for this wave.
double FrameTimeOf(const WaveModel& model)
{
    return std::min(FrameTime, model.period / FramesPerShortestPeriod);
}

// Shows the drawn page and makes the other page like it, so that both hold the last picture.
void ShowDrawnPageOnBoth()
{
    SetViewPort(0, 0, 639, 349, true);
    MouseHide();
    SetVisualPage(AppState.activePage);
    CopyPage(AppState.activePage);
    MouseSetPage(AppState.activePage);
    MouseShow();
}

// The last frame of a run, or the boxes put at rest, go onto both pages.
void KeepLastPicture()
{
    if (AppState.extended && !IsLeavingCommand() && !IsCommand(ScanCode::F7)) ShowDrawnPageOnBoth();
}

// After the set-up: both boxes at rest on the drawn page and on the other.
void ShowWaveBoxes()
{
    DrawWaveFrame();
    SetViewPort(0, 0, 639, 349, true);
    CopyPage(AppState.activePage);
}

// A run key: the transverse or the longitudinal wave.
void StartWave(uint8_t key)
{
    if (key == ScanCode::F2) {
        AppState.helpTopic = TransverseTopic;
        AnimateWave(WaveKind::Transverse);
    } else {
        AppState.helpTopic = LongitudinalTopic;
        AnimateWave(WaveKind::Longitudinal);
    }
}

// The line of the rest positions and the 17 discs, with the cursor held still.
void DrawParticleRow(WaveKind kind)
{
    SetColor(ParticleColour);
    SetFillStyle(SolidFill, ParticleColour);
    SetLineStyle(SolidLine, 0, NormWidth);
    MousePin();
    if (kind == WaveKind::Transverse) {
        Line(0, RestY, 630, RestY);
        for (int i = 0; i < WaveParticleCount; ++i)
            PieSlice(RestX(i), WaveParticles[i].y, 0, 360, ParticleRadius);
    } else {
        Line(0, RowY, 630, RowY);
        for (int i = 0; i < WaveParticleCount; ++i)
            PieSlice(WaveParticles[i].x, RowY, 0, 360, ParticleRadius);
    }
    MouseSetStandardWindow();
}

// The first part of a frame, before its poll: the previous frame is shown while this one
// waits for its command (and in step mode for a key). Returns the page shown.
int ShowPreviousFrame()
{
    if (IsCommand(ScanCode::F2)) AppState.helpTopic = TransverseTopic;
    if (IsCommand(ScanCode::F3)) AppState.helpTopic = LongitudinalTopic;
    FlipPage();
    const int shown = (AppState.activePage + 1) % 2;
    SetVisualPage(shown);
    return shown;
}

// The rest of the frame: the box of `kind` drawn on the hidden page with the particles where
// they were placed, `shown` kept in view.
void DrawWaveBox(WaveKind kind, int shown)
{
    // The help window may have shown the page it was drawn on.
    SetVisualPage(shown);

    if (kind == WaveKind::Transverse) {
        SetViewPort(TransverseLeft, TransverseTop, TransverseRight, TransverseBottom, true);
        ClearViewPort();
        AppState.helpTopic = TransverseTopic;
    } else {
        SetViewPort(LongitudinalLeft, LongitudinalTop, LongitudinalRight, LongitudinalMovingBottom,
                    true);
        ClearViewPort();
        AppState.helpTopic = LongitudinalTopic;
    }
    DrawParticleRow(kind);
}

// Amplitude, wavelength and period of the progressive and of the standing waves.
const RowDefault ProgressiveRows[] = {
    {'A', ' ', "[cm]", "", 3, 64, 192, 0, 320, 0, "0 1 2 3 4 5"},
    {LambdaSign, ' ', "[cm]", "", 12, 14, 168, 0, 350, 0, "0 5 10 15 20 25"},
    {'T', ' ', "[s]", "", 2.4, 64, 154, 0, 320, 0, "0 1 2 3 4 5"},
};
const RowDefault StandingRows[] = {
    {'A', ' ', "[cm]", "", 2, 64, 130, 0, 160, 0, "0 1 2 3 4 5"},
    {LambdaSign, ' ', "[cm]", "", 12, 14, 168, 0, 350, 0, "0 5 10 15 20 25"},
    {'T', ' ', "[s]", "", 2.4, 64, 153, 0, 320, 0, "0 1 2 3 4 5"},
};

// The strip below the boxes names the waves.
void DrawProgressiveStrip() { OutTextXY(330, 308, Text(TextId::StripProgressiveWaves)); }
void DrawStandingStrip() { OutTextXY(330, 308, Text(TextId::StripStandingWaves)); }

// What the two wave screens share; each has its own tables, strip, topics and menu item.
constexpr ScreenDescription WaveScreen(ScreenLayout layout, TextId menuItem, int16_t menuHelpTopic,
                                       void (*drawStrip)(), int16_t setUpTopic)
{
    return {
        .layout = layout,
        .menuItem = menuItem,
        .menuHelpTopic = menuHelpTopic,
        // Nothing follows a change of a wave's values until a run reads them; the wavelength
        // row's lowest position depends on the mode.
        .coupling = PanelCoupling{.settleDefaults = HoldShortestWavelength},
        .leftColumn = false,
        .drawFrame = drawStrip,
        .highestRow = HighestRow,
        .setUpHelpTopic = setUpTopic,
        .changeKey = ChangeKey::KeepsValues,
        .runKeys = {ScanCode::F2, ScanCode::F3, 0},
        .startRun = StartWave,
        .showRunArea = ShowWaveBoxes,
        .pointerPace = PointerPace::FramePollsKept,
        .graphKey = true,
        .clearGraph = DrawWaveFrame,
        .graphWaitTopic = WaitTopic,
        .afterDispatch = KeepLastPicture,
    };
}

// The tables of a wave screen.
constexpr ScreenLayout WaveLayout(int16_t sectionCode, int16_t startTopic, int16_t screenTopic,
                                  const RowDefault* rows)
{
    return {.sectionCode = sectionCode,
            .startHelpTopic = startTopic,
            .screenHelpTopic = screenTopic,
            .familyWord = TextId::FamilyWaves,
            .rows = rows,
            .rowCount = 3,
            .lastRow = 2,
            .keyCaptions = {HelpCaption, WordKey(TextId::KeyTransverse),
                            WordKey(TextId::KeyLongitudinal), BareKey, StepCaption, GraphCaption,
                            SetCaption, StartCaption, ChangeCaption, ExitCaption}};
}

}  // namespace

const ScreenDescription ProgressiveWavesScreen =
    WaveScreen(WaveLayout(6, 6, 35, ProgressiveRows), TextId::MenuProgressiveWaves, 22,
               DrawProgressiveStrip, ProgressiveSetUpTopic);
const ScreenDescription StandingWavesScreen =
    WaveScreen(WaveLayout(7, 7, 36, StandingRows), TextId::MenuStandingWaves, 29, DrawStandingStrip,
               StandingSetUpTopic);

void DrawWaveFrame()
{
    PutParticlesAtRest();
    ClearPublishedGraphs();
    SetViewPort(0, 0, 639, 349, true);
    SetLineStyle(SolidLine, 0, NormWidth);
    SetColor(OutlineColour);
    Rectangle(TransverseLeft - 1, TransverseTop - 1, TransverseRight + 1, TransverseBottom + 1);
    Rectangle(LongitudinalLeft - 1, LongitudinalTop - 1, LongitudinalRight + 1,
              LongitudinalBottom + 1);
    SetFillStyle(SolidFill, 0);
    Bar(TransverseLeft, TransverseTop, TransverseRight, TransverseBottom);
    Bar(LongitudinalLeft, LongitudinalTop, LongitudinalRight, LongitudinalBottom);

    SetColor(ParticleColour);
    SetFillStyle(SolidFill, ParticleColour);
    for (int i = 0; i < WaveParticleCount; ++i) {
        const int16_t x = WaveParticles[i].x;
        SetViewPort(TransverseLeft, TransverseTop, TransverseRight, TransverseBottom, true);
        PieSlice(x, RestY, 0, 360, ParticleRadius);
        SetViewPort(LongitudinalLeft, LongitudinalTop, LongitudinalRight, LongitudinalBottom, true);
        PieSlice(x, RowY, 0, 360, ParticleRadius);
        Line(x, RowY + 8, x, RowY + 13);
    }
}

void AnimateWave(WaveKind kind)
{
    const WaveModel model = CurrentModel();
    const bool inModelTime = ModelTimeRuns();
    const double frameTime = FrameTimeOf(model);
    size_t graph = 0;
    if (inModelTime) {
        StartModelTime(model.period);
        graph = PublishParticles(kind, model);
    }
    int16_t front = 0;
    double t = 0.0;
    bool first = true;
    int shown = 0;
    RunFrames(
        model.standing ? StandingWavesScreen : ProgressiveWavesScreen,
        [&] {
            if (inModelTime) {
                // The first frame shows t = 0, each next one a frame of model time later.
                if (!first) t = AdvanceModelTime();
                first = false;
                front = AdvanceWaveFront(model, t, front);
                PlaceAndPublishParticles(model, kind, t, front, graph);
            } else {
                PlaceWaveParticles(model, kind, t, front);
                t += frameTime;
                front = AdvanceWaveFront(model, t, front);
            }
            DrawWaveBox(kind, shown);
        },
        [&] { shown = ShowPreviousFrame(); });
    PutParticlesAtRest();
}

void PlaceWaveParticles(const WaveModel& model, WaveKind kind, double t, int16_t front)
{
    PutParticlesAtRest();
    if (model.wavelength == 0.0 || model.period == 0.0) return;
    const int16_t last = front < 0 ? int16_t{-1} : (front > LastParticle ? LastParticle : front);
    const double pa = model.amplitudePosition;
    for (int i = 0; i <= last; ++i) {
        const double s = std::sin(Phase(model, t, i));
        WaveParticle& p = WaveParticles[i];
        if (kind == WaveKind::Transverse)
            p.y = static_cast<int16_t>(RestY + SaturateToInt16(-pa * s) / 6);
        else
            p.x = static_cast<int16_t>(RestX(i) + SaturateToInt16(pa * s) / 7);
    }
    if (!model.standing) return;
    // The second wave gives the particle at distance i from the right end what the first gives
    // the one at distance i from the left: the same for transverse motion, the reverse along
    // the row, where the mirror image of a wave running left moves the other way.
    for (int i = 0; i <= last; ++i) {
        const double s = std::sin(Phase(model, t, i));
        WaveParticle& p = WaveParticles[LastParticle - i];
        if (kind == WaveKind::Transverse)
            p.y = static_cast<int16_t>(p.y + SaturateToInt16(-pa * s) / 6);
        else
            p.x = static_cast<int16_t>(p.x + SaturateToInt16(-s * (pa / 7.0)));
    }
}

int16_t AdvanceWaveFront(const WaveModel& model, double t, int16_t front)
{
    if (front >= LastParticle || model.period == 0.0) return front;
    const double reached = t * model.wavelength / model.period;
    if (reached >= LastParticle) return LastParticle;
    return SaturateToInt16(reached);
}

double WaveDisplacement(const WaveModel& model, WaveKind kind, double t, int16_t front, int i)
{
    if (model.wavelength == 0.0 || model.period == 0.0) return 0.0;
    const int last = std::clamp<int>(front, -1, LastParticle);
    // A wave moves a particle from its arrival on, at phase 0; a phase a rounding below 0 at
    // the front is a particle not reached yet.
    const auto moved = [&](int j) {
        const double phase = Phase(model, t, j);
        return j <= last && phase > 0.0 ? model.amplitude * std::sin(phase) : 0.0;
    };
    double u = moved(i);
    // The second wave, entering at the right end, mirrors the first: the same across the row,
    // the reverse along it.
    if (model.standing)
        u += kind == WaveKind::Transverse ? moved(LastParticle - i) : -moved(LastParticle - i);
    return u;
}

double DisplacementPixelsPerCentimetre(const WaveModel& model, WaveKind kind)
{
    if (kind == WaveKind::Transverse) return TransversePixelsPerCentimetre;
    // Neighbours d apart moved by a wave of amplitude A come closer by at most k A d, so with
    // k A below 1 they never pass; at the limit used they keep a fifth of their distance,
    // allowing for the rounding to whole pixels.
    const double amplitude = std::abs(model.amplitude) * (model.standing ? 2.0 : 1.0);
    if (!(amplitude > 0.0) || !(model.wavelength > 0.0)) return LongitudinalPixelsPerCentimetre;
    const double k = WavePhaseTwoPi / (model.wavelength * ParticleDistance);  // per pixel
    return std::min(LongitudinalPixelsPerCentimetre, LongitudinalStrainLimit / (k * amplitude));
}
