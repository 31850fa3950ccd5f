// SPDX-License-Identifier: GPL-3.0-or-later
// The instruments in a whole run of the program, over a made-up graph published in free
// oscillations: the readout follows the pointer in the set-up and in a run waiting for its
// step, a click pins a marker, the help window hides all of it, and the main menu shows nothing
// of it. The shots are written where KMITY_SHOT_DIR says, for a person to look at in each
// language.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "core/app_state.h"
#include "instruments/instruments_state.h"
#include "instruments/published_graphs.h"
#include "platform/graphics.h"
#include "platform/language.h"
#include "shell/program_state.h"
#include "tests/support/program_here.h"
#include "tests/unit/instruments_test_graphs.h"

namespace fs = std::filesystem;

namespace {

const char* const Script = R"(wait 2
key Enter
wait 2
move 215 200
wait 1
shot setup.png
state setup.json
key F2
wait 2
click 300 180
wait 1
move 420 150
wait 1
shot run.png
state run.json
key F1
wait 2
shot help.png
key Esc
wait 2
shot back.png
key F10
wait 3
state menu.json
)";

bool OverlayEmpty()
{
    const uint8_t* overlay = PagePixels(OverlayPage);
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i)
        if (overlay[i] != OverlayClear) return false;
    return true;
}

void KeepShots(const ScratchFolder& folder, Language language)
{
    const char* dir = std::getenv("KMITY_SHOT_DIR");
    if (!dir) return;
    for (const char* name : {"setup.png", "run.png", "help.png", "back.png"})
        fs::copy_file(folder / name,
                      fs::path(dir) / (std::string("instruments-") + LanguageCode(language) + "-" + name),
                      fs::copy_options::overwrite_existing);
}

TEST(InstrumentsScenario, TheReadoutFollowsThePointerAndLeavesNothingOverHelpOrTheMenu)
{
    for (Language language : {Language::Slovak, Language::Czech, Language::English}) {
        ResetProgramState();
        SetLanguage(language);
        ScratchFolder folder;
        // The free oscillations' own graph, as the screen publishes it.
        PictureScale time;
        int yColour = -1;
        bool published = false, menuClear = true;
        RunProgramHere(folder, Script, [&] {
            if (AppState.sectionCode == 1 && !PublishedGraphs().empty()) {
                const PublishedGraph& graph = PublishedGraphs()[0];
                time = graph.horizontal;
                if (graph.columns[1].colour >= 0) yColour = graph.columns[1].colour;
                published = true;
            }
            // A run slowed four times, as a short period would slow it.
            if (AppState.sectionCode == 1 && AppState.stepMode) InstrumentsState.slowdown = 4;
            if (published && AppState.sectionCode == 0 && !OverlayEmpty()) menuClear = false;
        });
        SetLanguage(Language::Slovak);
        const std::string lang = LanguageCode(language);
        ASSERT_TRUE(published) << lang;
        ASSERT_GE(yColour, 0) << lang << ": the run drew y";

        const nlohmann::json setUp = ReadStateDump(folder / "setup.json");
        // The set-up shows no graph yet: nothing to read.
        EXPECT_TRUE(setUp["readout"].is_null()) << lang;
        EXPECT_TRUE(setUp["measurement"].is_null());
        const nlohmann::json run = ReadStateDump(folder / "run.json");
        EXPECT_NEAR(run["readout"]["t"].get<double>(), time.ValueAt(420), 1e-9)
            << "the pointer moved on in the run's wait";
        EXPECT_EQ(run["slowdown"], 4);
        EXPECT_TRUE(ReadStateDump(folder / "menu.json")["readout"].is_null());
        EXPECT_TRUE(menuClear) << "the main menu shows nothing of the instruments";

        // The y scale's ticks stand left of the help window; the window hides them with the
        // rest, and they are back when it closes. The marker's cross at (300, 180) stays.
        const Shot shown = ReadShot(folder / "run.png"), help = ReadShot(folder / "help.png"),
                   back = ReadShot(folder / "back.png");
        const uint32_t tick = EgaColour(AppState.paletteShadow[yColour]);
        int ticksShown = 0, ticksInHelp = 0, ticksBack = 0;
        for (int y = 140; y < 294; ++y) {
            ticksShown += shown.At(104, y) == tick;
            ticksInHelp += help.At(104, y) == tick;
            ticksBack += back.At(104, y) == tick;
        }
        EXPECT_GE(ticksShown, 3) << lang;
        EXPECT_EQ(ticksInHelp, 0) << lang;
        EXPECT_EQ(ticksBack, ticksShown) << lang;
        EXPECT_EQ(back.At(296, 180), EgaColour(AppState.paletteShadow[15])) << "the marker's cross";
        // The slowdown caption under the family word, in the run only.
        const Shot setUpShot = ReadShot(folder / "setup.png");
        int captionInRun = 0, captionInSetUp = 0;
        for (int y = 52; y <= 72; ++y)
            for (int x = 2; x <= 97; ++x) {
                captionInRun += shown.At(x, y) == EgaColour(AppState.paletteShadow[12]);
                captionInSetUp += setUpShot.At(x, y) == EgaColour(AppState.paletteShadow[12]);
            }
        EXPECT_GT(captionInRun, 20) << lang;
        EXPECT_EQ(captionInSetUp, 0) << lang;
        KeepShots(folder, language);
    }
}

// The figure and the particles through a whole run: the readout names x and y of the
// figure's nearest sample, and the particle's rest position and displacement; a drag along
// the row measures dx.
TEST(InstrumentsScenario, TheFigureAndTheParticlesReadTheirOwnQuantities)
{
    for (Language language : {Language::Slovak, Language::English}) {
        ResetProgramState();
        SetLanguage(language);
        ScratchFolder folder;
        int publishedIn = 0;
        const std::string script = "wait 2\nkey Down\nkey Down\nkey Down\nkey Enter\nwait 2\n"
                                   "move 371 94\nwait 1\nshot figure.png\nstate figure.json\n"
                                   "key F10\nwait 3\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\nwait 2\n"
                                   "move 163 120\nwait 1\nshot particles.png\nstate particles.json\n"
                                   "move 80 200\ndown\nwait 1\nmove 400 200\nwait 1\nup\nwait 1\n"
                                   "state measured.json\n";
        RunProgramHere(folder, script, [&] {
            if (AppState.sectionCode == 5 && publishedIn != 5) {
                PublishGraph(test_graphs::Lissajous());
                publishedIn = 5;
            }
            if (AppState.sectionCode == 6 && publishedIn != 6) {
                PublishGraph(test_graphs::Particles());
                publishedIn = 6;
            }
        });
        SetLanguage(Language::Slovak);
        const nlohmann::json figure = ReadStateDump(folder / "figure.json")["readout"];
        ASSERT_TRUE(figure.is_object());
        // The sample at t = 1/6 s stands at (370, 93), next to the pointer.
        EXPECT_NEAR(figure["t"].get<double>(), 1.0 / 6, 1e-9);
        EXPECT_NEAR(figure["y"].get<double>(), 0.05 * std::sin(test_graphs::Pi / 3), 1e-9);
        const nlohmann::json particle = ReadStateDump(folder / "particles.json")["readout"];
        ASSERT_TRUE(particle.is_object());
        EXPECT_NEAR(particle["x"].get<double>(), 0.03, 1e-12);
        EXPECT_NEAR(particle["t"].get<double>(), 0.5, 1e-12);
        const nlohmann::json measured = ReadStateDump(folder / "measured.json")["measurement"];
        ASSERT_TRUE(measured.is_object());
        EXPECT_NEAR(measured["dx"].get<double>(), 0.08, 1e-12) << "320 pixels at 4000 a metre";
        EXPECT_NEAR(measured["du"].get<double>(), 0.0, 1e-12);
        const char* dir = std::getenv("KMITY_SHOT_DIR");
        if (dir)
            for (const char* name : {"figure.png", "particles.png"})
                fs::copy_file(folder / name,
                              fs::path(dir) / (std::string("instruments-") + LanguageCode(language) + "-" + name),
                              fs::copy_options::overwrite_existing);
    }
}

}  // namespace
