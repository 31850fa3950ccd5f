// SPDX-License-Identifier: GPL-3.0-or-later
// Shift-F12's data export: the program's text written byte for byte into the documents
// folder (made when missing) under the next free number, nothing written when there is
// nothing to export, and a folder that cannot be written named.
#include "platform/hosts/window_data_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/data_export.h"
#include "platform/platform_state.h"

namespace fs = std::filesystem;

namespace {

// Starts with the three bytes of the UTF-8 byte order mark and ends its lines with CR LF, so a
// writer that dropped the mark or translated line ends would fail the byte comparison.
const std::string Exported = "\xEF\xBB\xBFKmity a vlny\r\nt [s];y [m]\r\n0;0,05\r\n";
bool Publishes = true;

// Stands in for the program's exporter: when it returns false it leaves the text as it was.
bool TestExport(std::string& text)
{
    if (Publishes) text = Exported;
    return Publishes;
}

std::string Contents(const fs::path& file)
{
    // Binary mode keeps CR LF as stored on platforms whose text streams would turn it into LF.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class WindowDataExportTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folders.
    fs::path home = fs::temp_directory_path() / ("kmity-documents-" + std::to_string(getpid()));
    // The environment takes plain char pointers, so this string has to live as long as the
    // fixture; it is declared after home because it is built from it.
    std::string homeText = home.string();
    void SetUp() override
    {
        ResetPlatformState();
        SetDataExportProvider(TestExport);
        Publishes = true;
        fs::create_directories(home);
    }
    void TearDown() override
    {
        ResetPlatformState();
        fs::remove_all(home);
    }
};

TEST_F(WindowDataExportTest, WritesTheExportUnderTheNextFreeNumber)
{
    const PicturesEnvironment env{homeText.c_str(), nullptr, nullptr, nullptr};
    WindowDataExport first = WriteWindowDataExport(env);
    ASSERT_TRUE(first.written) << first.folder;
    EXPECT_FALSE(first.nothing);
    EXPECT_EQ(first.path, (home / "Documents" / "kmity-001.csv").string());
    EXPECT_EQ(Contents(first.path), Exported);
    // A number taken by another file is passed over.
    std::ofstream(home / "Documents" / "kmity-002.csv") << "mine";
    // 001 is taken by the first export and 002 by the foreign file, so the search must reach 003.
    WindowDataExport next = WriteWindowDataExport(env);
    ASSERT_TRUE(next.written);
    EXPECT_EQ(next.path, (home / "Documents" / "kmity-003.csv").string());
    EXPECT_EQ(Contents(home / "Documents" / "kmity-002.csv"), "mine");
}

TEST_F(WindowDataExportTest, NothingToExportWritesNothingAndAFolderThatFailsIsNamed)
{
    Publishes = false;
    WindowDataExport none = WriteWindowDataExport({homeText.c_str(), nullptr, nullptr, nullptr});
    EXPECT_TRUE(none.nothing);
    EXPECT_FALSE(none.written);
    EXPECT_FALSE(fs::exists(home / "Documents")) << "a folder made for nothing";

    Publishes = true;
    // The last entry is used instead of the home folder. On Linux no directory can be created
    // under /proc, even by root, so the failure doesn't depend on who runs the test.
    WindowDataExport failed =
        WriteWindowDataExport({homeText.c_str(), nullptr, nullptr, "/proc/kmity-documents"});
    EXPECT_FALSE(failed.written);
    EXPECT_FALSE(failed.nothing);
    EXPECT_EQ(failed.folder, "/proc/kmity-documents");
    // With no entry set there is no folder to name, yet the provider still has text, so this
    // counts as a failed write.
    WindowDataExport homeless = WriteWindowDataExport({nullptr, nullptr, nullptr, nullptr});
    EXPECT_FALSE(homeless.written);
    EXPECT_EQ(homeless.folder, "");
}

}  // namespace
