// SPDX-License-Identifier: GPL-3.0-or-later
// The order of the program's layers, read from the sources: every #include of a program folder
// points to its own folder or to one below it, and only the platform sees a host's headers.
//   platform < core < help < input < instruments < screens < shell;  platform/hosts stands on platform alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The layers from the bottom up; hosts are beside the program, not below or above it.
const std::vector<std::string> ProgramLayers = {"platform",    "core",    "help", "input",
                                                "instruments", "screens", "shell"};
const std::string Hosts = "platform/hosts";

// The layer a repository path belongs to ("" when it is outside every layer).
std::string LayerOf(const std::string& path)
{
    if (path.rfind(Hosts + "/", 0) == 0) return Hosts;
    const std::string top = path.substr(0, path.find('/'));
    for (const std::string& layer : ProgramLayers)
        if (top == layer && path.size() > top.size()) return layer;
    return "";
}

int RankOf(const std::string& layer)
{
    for (size_t i = 0; i < ProgramLayers.size(); ++i)
        if (ProgramLayers[i] == layer) return static_cast<int>(i);
    return -1;
}

// What is wrong with `file` (a repository path) including `header` (as written between the
// quotes or angle brackets), or "" when the include keeps the order.
std::string IncludeFault(const std::string& file, const std::string& header, bool angled)
{
    const std::string from = LayerOf(file);
    if (angled) {
        for (const char* hostHeader : {"SDL", "emscripten", "X11/"})
            if (header.rfind(hostHeader, 0) == 0 && from != Hosts)
                return "a host header outside platform/hosts";
        return "";
    }
    const std::string to = LayerOf(header);
    if (to.empty()) return "a header outside the program's layers";
    if (from == Hosts) return to == Hosts || to == "platform" ? "" : "a host includes the program";
    if (to == Hosts) return "the program includes a host";
    if (RankOf(to) > RankOf(from)) return "includes the layer " + to + " above " + from;
    return "";
}

// The header that an #include line names, and whether in angle brackets.
bool IncludedHeader(const std::string& line, std::string& header, bool& angled)
{
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return false;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return false;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (line[at] != '<' && line[at] != '"')) return false;
    angled = line[at] == '<';
    const size_t end = line.find(angled ? '>' : '"', at + 1);
    if (end == std::string::npos) return false;
    header = line.substr(at + 1, end - at - 1);
    return true;
}

TEST(IncludeLayers, RulesOnSampleIncludes)
{
    struct Case {
        const char* file;
        const char* header;
        bool angled;
        bool allowed;
    } cases[] = {
        {"core/mouse.cpp", "platform/mouse_driver.h", false, true},
        {"core/mouse.cpp", "core/mouse.h", false, true},
        {"shell/program.cpp", "screens/wave_screen.h", false, true},
        {"input/parameter_panel.cpp", "screens/section_frame.h", false, false},
        {"core/display_pages.cpp", "help/help_page.h", false, false},
        {"platform/graphics_text.cpp", "core/app_state.h", false, false},
        {"platform/clock.cpp", "platform/hosts/host_desktop.h", false, false},
        {"platform/hosts/script.cpp", "platform/graphics.h", false, true},
        {"platform/hosts/script.cpp", "shell/program_state_dump.h", false, false},
        {"shell/main_menu.cpp", "platform/hosts/key_mapping.h", false, false},
        {"screens/wave_screen.cpp", "tests/unit/helper.h", false, false},
        {"platform/hosts/host_desktop.cpp", "SDL.h", true, true},
        {"platform/png_shot.cpp", "SDL.h", true, false},
        {"screens/wave_screen.cpp", "emscripten.h", true, false},
        {"core/mouse.cpp", "X11/Xlib.h", true, false},
        {"core/mouse.cpp", "cstdint", true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IncludeFault(c.file, c.header, c.angled).empty(), c.allowed)
            << c.file << " includes " << c.header;
}

TEST(IncludeLayers, IncludeLinesAreRecognised)
{
    struct Case {
        const char* line;
        const char* header;  // nullptr: not an include
        bool angled;
    } cases[] = {
        {"#include \"core/mouse.h\"", "core/mouse.h", false},
        {"  #  include <SDL.h>  // window", "SDL.h", true},
        {"#include <nlohmann/json.hpp>", "nlohmann/json.hpp", true},
        {"// #include \"screens/wave_screen.h\"", nullptr, false},
        {"#define INCLUDE 1", nullptr, false},
        {"#include \"unterminated", nullptr, false},
    };
    for (const Case& c : cases) {
        std::string header;
        bool angled = false;
        const bool found = IncludedHeader(c.line, header, angled);
        EXPECT_EQ(found, c.header != nullptr) << c.line;
        if (found && c.header) {
            EXPECT_EQ(header, c.header) << c.line;
            EXPECT_EQ(angled, c.angled) << c.line;
        }
    }
}

TEST(IncludeLayers, NoProgramFileIncludesAgainstTheOrder)
{
    const fs::path root = KMITY_SOURCE_DIR;
    int files = 0;
    for (const std::string& layer : ProgramLayers) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            ++files;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::string header;
                bool angled = false;
                if (!IncludedHeader(line, header, angled)) continue;
                const std::string fault = IncludeFault(file, header, angled);
                EXPECT_EQ(fault, "") << file << ":" << number << ": " << line;
            }
        }
    }
    // The walk found the program's sources at all.
    EXPECT_GT(files, 50);
}

}  // namespace
