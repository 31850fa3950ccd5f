// SPDX-License-Identifier: GPL-3.0-or-later
// The help compiler: reads the topic files of a directory (data/help/NN-name.txt) and writes
// the program's help file. Usage:
//   help_compiler [--lang L] OUTPUT DIRECTORY    compile; refusals go to standard error, exit 1
//   help_compiler [--lang L] --list DIRECTORY    compile and list every topic with its pages
//                                                and links
//   help_compiler [--lang L] --pages DIRECTORY   compile and print every page as the window
//                                                lays it out ([link], *highlight*, {styled})
// L is the language of the topics, sk (the default), cs or en: it decides how lines are set.
// Pages are laid out by the program's own page layout, styled text measured in its own
// built-in stroked fonts, both linked in.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/help_compile.h"

namespace fs = std::filesystem;

namespace {

// The whole of a file, or nothing when it cannot be read.
std::string ReadWhole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The .txt files of a directory, each with its text.
std::vector<helpc::SourceFile> ReadTopicFiles(const std::string& directory)
{
    std::vector<helpc::SourceFile> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
        std::string name = (fs::path(directory) / entry.path().filename()).generic_string();
        files.push_back({name, ReadWhole(entry.path())});
    }
    std::sort(
        files.begin(), files.end(),
        [](const helpc::SourceFile& a, const helpc::SourceFile& b) { return a.name < b.name; });
    return files;
}

// Prints one line per topic: number, title, pages, most links on a page, link targets.
void ListTopics(const helpc::Result& result)
{
    for (const helpc::CompiledTopic& topic : result.topics) {
        std::string targets;
        for (const std::string& target : topic.links) {
            if (!targets.empty()) targets += ", ";
            targets += helpc::HelpToUtf8(target);
        }
        std::printf("%2d  %-30s  %2d page(s), up to %2d links  -> %s\n", topic.number,
                    helpc::HelpToUtf8(topic.title).c_str(), topic.pages, topic.mostLinksOnPage,
                    targets.c_str());
    }
}

// Prints every page of every topic as text, one window line per line.
void PrintPages(const helpc::Result& result)
{
    for (const helpc::CompiledTopic& topic : result.topics) {
        std::printf("=== %d %s\n", topic.number, helpc::HelpToUtf8(topic.title).c_str());
        std::string local = "\n";
        // The topic's own text: from its start to the next "%" (or the end mark).
        size_t from = size_t(topic.start) + 1;
        size_t to = result.bytes.find('%', from);
        if (to == std::string::npos) to = result.bytes.size() - 1;
        local += result.bytes.substr(from, to - from);
        local += result.bytes[to];
        int16_t lineHeight = helpc::DefaultLineHeight;
        int32_t start = 0;
        for (int page = 1; page <= MaxHelpPages; page++) {
            const HelpPageLayout layout = helpc::detail::CheckPage(local, start, lineHeight).layout;
            std::printf("--- page %d\n", page);
            int y = -1;
            std::string line;
            int column = 0;
            auto flush = [&]() {
                if (y >= 0) std::printf("%3d |%s\n", y, line.c_str());
                line.clear();
                column = 0;
            };
            for (const HelpWord& d : layout.words) {
                if (d.bytes.empty()) continue;
                bool raisedOrLowered =
                    d.style == HelpSuperscriptMark || d.style == HelpSubscriptMark;
                if (d.y != y && !(raisedOrLowered && y >= 0 && std::abs(d.y - y) <= 6)) {
                    flush();
                    y = d.y;
                }
                int want = (d.x - 20) / 8;
                while (column < want) {
                    line += ' ';
                    column++;
                }
                std::string text = helpc::HelpToUtf8(d.bytes);
                if (d.link) text = "[" + text + "]";
                if (d.highlight) text = "*" + text + "*";
                if (d.style) text = "{" + text + "}";
                line += text;
                column += int(d.bytes.size());
            }
            flush();
            if (layout.lastByte == HelpTitleMark || layout.lastByte == HelpEndMark) break;
            start = layout.nextStart;
        }
    }
}

}  // namespace

// Compiles the directory named on the command line.
int main(int argc, char** argv)
{
    Language language = Language::Slovak;
    if (argc == 5 && std::string(argv[1]) == "--lang" && LanguageFromCode(argv[2], language)) {
        argv += 2;
        argc -= 2;
    }
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: help_compiler [--lang sk|cs|en] OUTPUT|--list|--pages DIRECTORY\n");
        return 64;
    }
    std::string target = argv[1];
    std::string directory = argv[2];
    if (!fs::is_directory(directory)) {
        std::fprintf(stderr, "help_compiler: %s is not a directory\n", directory.c_str());
        return 1;
    }
    helpc::Result result = helpc::CompileHelp(ReadTopicFiles(directory), language);
    for (const std::string& error : result.errors) std::fprintf(stderr, "%s\n", error.c_str());
    if (!result.errors.empty()) {
        if (target != "--list" && target != "--pages") fs::remove(target);
        std::fprintf(stderr, "help_compiler: %zu problem(s); no help file written\n",
                     result.errors.size());
        return 1;
    }
    if (target == "--list") {
        ListTopics(result);
        return 0;
    }
    if (target == "--pages") {
        PrintPages(result);
        return 0;
    }
    std::ofstream out(target, std::ios::binary);
    out.write(result.bytes.data(), std::streamsize(result.bytes.size()));
    if (!out) {
        std::fprintf(stderr, "help_compiler: cannot write %s\n", target.c_str());
        return 1;
    }
    return 0;
}
