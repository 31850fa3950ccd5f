// SPDX-License-Identifier: GPL-3.0-or-later
// The data export: the published graphs as a CSV file that a spreadsheet of each language
// opens directly, read back here as a spreadsheet reads it; and the program's export, named
// after the demonstration on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "instruments/data_export.h"
#include "instruments/published_graphs.h"
#include "platform/code_page.h"
#include "platform/data_export.h"
#include "platform/language.h"
#include "shell/program_data_export.h"
#include "shell/program_state.h"
#include "tests/support/csv_reader.h"
#include "tests/support/screens_by_number.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A UTF-8 text in the program's code page, as a screen writes its notes.
std::string Kamenicky(std::string_view utf8)
{
    std::string bytes;
    for (size_t at = 0; at < utf8.size();)
        for (uint8_t code : KamenickyCodesOf(DecodeUtf8(utf8, at))) bytes += static_cast<char>(code);
    return bytes;
}

// A column of samples (its colour and scale play no part in the export).
GraphColumn Column(const char* symbol, const char* unit)
{
    GraphColumn column;
    column.quantity = {symbol, unit};
    return column;
}

// Free oscillations as a screen would publish them: t and three curves, the last not drawn
// in the first row, with a note.
PublishedGraph FreeGraph()
{
    PublishedGraph graph;
    graph.columns = {Column("t", "s"), Column("y", "m"), Column("v", "m/s"), Column("a", "m/s²")};
    graph.rows = {{0.0, 0.05, -0.0, NaN},
                  {0.0333333333, 0.0489074, -0.0322157, -1.93185},
                  {1234.5678, -0.000012345678, 98765.4321, 7.0}};
    graph.notes = {Kamenicky("útlm b = 0,5 1/s; sila F = 2 N")};
    return graph;
}

TEST(DataExport, EachLanguageWritesWhatItsSpreadsheetOpens)
{
    struct Case {
        Language language;
        char separator, decimal;
    };
    const Case cases[] = {
        {Language::Slovak, ';', ','}, {Language::Czech, ';', ','}, {Language::English, ',', '.'}};
    const PublishedGraph graph = FreeGraph();
    for (const Case& c : cases) {
        SCOPED_TRACE(LanguageCode(c.language));
        std::string text;
        ASSERT_TRUE(WriteGraphsCsv({graph}, "Kmity a vlny", "Skladanie ∥ kmitov", c.language, text));
        const auto lines = ReadCsv(text, c.separator);
        ASSERT_EQ(lines.size(), 8u) << text;
        EXPECT_EQ(lines[0], std::vector<std::string>{"Kmity a vlny"});
        EXPECT_EQ(lines[1], std::vector<std::string>{"Skladanie ∥ kmitov"});
        EXPECT_EQ(lines[2], std::vector<std::string>{""});
        // The note in UTF-8, one cell even where it holds the separator.
        EXPECT_EQ(lines[3], std::vector<std::string>{"útlm b = 0,5 1/s; sila F = 2 N"});
        EXPECT_EQ(lines[4], (std::vector<std::string>{"t [s]", "y [m]", "v [m/s]", "a [m/s²]"}));
        for (size_t r = 0; r < graph.rows.size(); ++r) {
            const std::vector<std::string>& cells = lines[5 + r];
            ASSERT_EQ(cells.size(), 4u) << r;
            for (size_t k = 0; k < 4; ++k) {
                const double want = graph.rows[r][k];
                if (std::isnan(want)) {
                    EXPECT_EQ(cells[k], "") << r << "," << k;
                    continue;
                }
                // Six significant digits, and no thousands separator (one number a cell).
                EXPECT_NEAR(CellValue(cells[k], c.decimal), want, std::abs(want) * 5e-6)
                    << cells[k];
                EXPECT_EQ(cells[k].find(' '), std::string::npos) << cells[k];
            }
        }
        EXPECT_EQ(lines[5][2], "0") << "no minus zero";
    }
}

TEST(DataExport, NumbersKeepSixDigitsAndTheLanguagesDecimalSign)
{
    struct Case {
        double value;
        const char* slovak;
        const char* english;
    };
    const Case cases[] = {
        {0.0, "0", "0"},
        {-0.0, "0", "0"},
        {1.5, "1,5", "1.5"},
        {-0.0489074123, "-0,0489074", "-0.0489074"},
        {98765.4321, "98765,4", "98765.4"},
        {1234567.0, "1,23457E+06", "1.23457E+06"},
        {0.000012345678, "1,23457E-05", "1.23457E-05"},
        {NaN, "", ""},
        {std::numeric_limits<double>::infinity(), "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvNumber(c.value, CsvStyleOf(Language::Slovak)), c.slovak) << c.value;
        EXPECT_EQ(CsvNumber(c.value, CsvStyleOf(Language::English)), c.english) << c.value;
    }
}

TEST(DataExport, SeveralGraphsAreBlocksOneUnderAnotherAndNothingPublishedIsNothingToExport)
{
    std::string text = "old";
    EXPECT_FALSE(WriteGraphsCsv({}, "Kmity a vlny", "Kmity", Language::Slovak, text));
    EXPECT_EQ(text, "");
    PublishedGraph empty = FreeGraph();
    empty.rows.clear();
    EXPECT_FALSE(WriteGraphsCsv({empty}, "Kmity a vlny", "Kmity", Language::Slovak, text));
    EXPECT_EQ(text, "");

    // The resonance curves and the zoom window: each block its notes, names and rows; a graph
    // without samples is left out.
    PublishedGraph resonance;
    resonance.columns = {Column("Ω", "s⁻¹"), Column("A1", "m"), Column("A2", "m")};
    resonance.rows = {{1.0, 0.01, NaN}, {2.0, 0.02, 0.03}};
    resonance.notes = {Kamenicky("A1: b = 1 1/s, F = 2 N"), Kamenicky("A2: b = 0,5 1/s, F = 2 N")};
    PublishedGraph zoom;
    zoom.columns = {Column("Ω", "s⁻¹"), Column("A1", "m")};
    zoom.rows = {{1.5, 0.015}};
    ASSERT_TRUE(
        WriteGraphsCsv({resonance, empty, zoom}, "Vibrations & waves", "Forced oscillations",
                       Language::English, text));
    const auto lines = ReadCsv(text, ',');
    const std::vector<std::vector<std::string>> want = {
        {"Vibrations & waves"},
        {"Forced oscillations"},
        {""},
        {"A1: b = 1 1/s, F = 2 N"},
        {"A2: b = 0,5 1/s, F = 2 N"},
        {"Ω [s⁻¹]", "A1 [m]", "A2 [m]"},
        {"1", "0.01", ""},
        {"2", "0.02", "0.03"},
        {""},
        {"Ω [s⁻¹]", "A1 [m]"},
        {"1.5", "0.015"},
    };
    EXPECT_EQ(lines, want) << text;
}

// The program's export: the demonstration's name from its menu item, and nothing outside a
// demonstration, whatever is still published.
TEST(DataExport, TheProgramNamesTheDemonstrationOnTheScreen)
{
    ResetProgramState();
    RegisterProgramDataExport();
    PublishGraph(FreeGraph());
    std::string text;
    FillSectionLayout(Section::MainMenu);
    EXPECT_FALSE(BuildDataExport(text));
    EXPECT_EQ(text, "");

    struct Case {
        Language language;
        Section section;
        const char* program;
        const char* screen;
    };
    const Case cases[] = {
        {Language::Slovak, Section::FreeOscillations, "Kmity a vlny", "Kmity"},
        {Language::Slovak, Section::ParallelComposition, "Kmity a vlny", "Skladanie ∥ kmitov"},
        {Language::Czech, Section::PerpendicularComposition, "Kmitání a vlnění", "Skládání ⊥ kmitů"},
        {Language::English, Section::ParallelComposition, "Vibrations & waves",
         "Adding ∥ oscillations"},
        {Language::English, Section::StandingWaves, "Vibrations & waves", "Standing waves"},
    };
    for (const Case& c : cases) {
        SetLanguage(c.language);
        FillSectionLayout(c.section);
        ASSERT_TRUE(BuildDataExport(text)) << c.screen;
        const auto lines = ReadCsv(text, CsvStyleOf(c.language).separator);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], std::vector<std::string>{c.program});
        EXPECT_EQ(lines[1], std::vector<std::string>{c.screen});
    }
    ClearPublishedGraphs();
    EXPECT_FALSE(BuildDataExport(text));
    SetLanguage(Language::Slovak);
    ResetProgramState();
}

}  // namespace
