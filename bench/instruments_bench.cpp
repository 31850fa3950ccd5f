// SPDX-License-Identifier: GPL-3.0-or-later
// What the instruments cost a poll: the overlay's own work with a graph of a whole run's
// samples and the pointer moving over it, and the whole headless poll of an animating screen
// (free oscillations, continuous run) with the instruments on, beside the same run under
// --classic, where they do nothing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "core/app_state.h"
#include "core/builtin_fonts.h"
#include "core/display_pages.h"
#include "instruments/instruments_overlay.h"
#include "instruments/published_graphs.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/hosts/script.h"
#include "platform/mouse_driver.h"
#include "platform/program_entry.h"
#include "platform/program_options.h"
#include "platform/virtual_clock_host.h"
#include "shell/program_state.h"
#include "tests/unit/instruments_test_graphs.h"

namespace {

// The free screen's graph area with y, v and a at 30 frames a second: the samples of a run
// across the graph (`rows` of them).
PublishedGraph FreeGraph(int rows)
{
    PublishedGraph g = test_graphs::FreeOscillationArea();
    for (int i = 0; i < rows; ++i) g.rows.push_back(test_graphs::FreeOscillationSample(i / 30.0));
    return g;
}

void StartGraphics()
{
    ResetProgramState();
    RegisterBGIdriver(BuiltInDisplayDriver());
    RegisterBGIfont(TriplexFontData, TriplexFontSize);
    RegisterBGIfont(SmallFontData, SmallFontSize);
    if (chdir(KMITY_DATA_DIR) != 0) std::perror(KMITY_DATA_DIR);
    InstallUpperGlyphs();
    InitGraph(VgaDriver, VgaMode640x350, "");
    InstallProgramUserFont();
    AppState.sectionCode = 1;
}

// The overlay's part of a poll: the pointer moves one pixel a poll along the graph, so the
// readout box is drawn again every time. `range(0)`: 0 still off the graph, 1 moving on it,
// 2 still on it while a sample arrives each poll (a run under way).
void OverlayPoll(benchmark::State& state)
{
    StartGraphics();
    PublishGraph(FreeGraph(150));
    const int mode = static_cast<int>(state.range(0));
    int16_t x = 110;
    int frame = 150;
    for (auto _ : state) {
        if (mode == 1 && ++x > 630) x = 110;
        if (mode == 2) AppendSamples(0, test_graphs::FreeOscillationSample(++frame / 30.0));
        InstrumentsSeePointer(mode == 0 ? 50 : x, 200, 0);
        InstrumentsAfterPoll(0, false, false);
    }
    CloseGraph();
}
BENCHMARK(OverlayPoll)->Arg(0)->Arg(1)->Arg(2);

// A whole run of free oscillations, headless: into the screen, F2, F8 and then `polls` polls
// of the continuous run, while a made-up graph gets one sample a poll until its curve reaches
// the graph's right edge (as the screen publishes what it draws) and the pointer moves over
// it, a pixel a poll.
class AnimatingHost : public VirtualClockHost {
public:
    AnimatingHost(ScriptRun script, bool pointerOnGraph)
        : run(std::move(script)), onGraph(pointerOnGraph)
    {
    }

    void Poll() override
    {
        if (AppState.sectionCode == 1 && AppState.stepMode == false && started) {
            ++polls;
            if (polls / 30.0 <= 5.38) AppendSamples(0, test_graphs::FreeOscillationSample(polls / 30.0));
            if (onGraph) MouseDriverMoveAbsolute(110 + polls % 500, 200);
        }
        if (AppState.sectionCode == 1 && !started) {
            PublishGraph(FreeGraph(0));
            started = true;
        }
        if (!ScriptPoll(run)) throw HostClosed{};
    }

    int polls = 0;

private:
    ScriptRun run;
    bool onGraph;
    bool started = false;
};

// range(0): 0 under --classic, 1 instruments on with the pointer off the graph, 2 on it.
void HeadlessAnimatingPoll(benchmark::State& state)
{
    const int mode = static_cast<int>(state.range(0));
    const int runPolls = 3000;
    const std::string script =
        "wait 2\nkey Enter\nwait 2\nkey F2\nwait 2\nkey F8\nwait " + std::to_string(runPolls) + "\n";
    double seconds = 0.0;
    long polls = 0;
    for (auto _ : state) {
        ResetProgramState();
        SetClassicMode(mode == 0);
        if (chdir(KMITY_DATA_DIR) != 0) std::perror(KMITY_DATA_DIR);
        ScriptRun run;
        run.commands = ParseScript(script).commands;
        AnimatingHost host(std::move(run), mode == 2);
        SetHost(&host);
        const auto start = std::chrono::steady_clock::now();
        try {
            ProgramMain();
        } catch (const HostClosed&) {
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        polls += host.polls;
        SetHost(nullptr);
    }
    SetClassicMode(false);
    state.counters["us_per_poll"] = polls > 0 ? 1e6 * seconds / static_cast<double>(polls) : 0.0;
    state.counters["run_polls"] = static_cast<double>(polls) / static_cast<double>(state.iterations());
}
BENCHMARK(HeadlessAnimatingPoll)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
