// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window's screenshots go: the folder asked for, the desktop's pictures folder from
// the environment or user-dirs.dirs, else ~/Pictures.
#include "platform/hosts/pictures_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// A home folder of its own with an optional user-dirs.dirs in its .config.
class PicturesFolderTest : public ::testing::Test {
protected:
    fs::path home = fs::temp_directory_path() / ("kmity-pictures-" + std::to_string(getpid()));
    std::string homeText = home.string();
    void SetUp() override { fs::create_directories(home / ".config"); }
    void TearDown() override { fs::remove_all(home); }
    void UserDirs(const fs::path& folder, const std::string& text)
    {
        fs::create_directories(folder);
        std::ofstream(folder / "user-dirs.dirs") << text;
    }
};

TEST_F(PicturesFolderTest, TheFirstThatNamesAFolderWins)
{
    const char* h = homeText.c_str();
    // Nothing set up: ~/Pictures.
    EXPECT_EQ(PicturesFolder("", {h, nullptr, nullptr}), home / "Pictures");
    EXPECT_EQ(PicturesFolder("", {h, "", ""}), home / "Pictures");
    // The desktop's file, as xdg-user-dirs writes it (a Slovak desktop calls it Obrázky).
    UserDirs(home / ".config",
             "# This file is written by xdg-user-dirs-update\n"
             "XDG_DESKTOP_DIR=\"$HOME/Plocha\"\n"
             "XDG_PICTURES_DIR=\"$HOME/Obrázky\"\n");
    EXPECT_EQ(PicturesFolder("", {h, nullptr, nullptr}), home / "Obrázky");
    // XDG_CONFIG_HOME is where the file is looked for when it is set.
    const std::string config = (home / "elsewhere").string();
    UserDirs(config, "XDG_PICTURES_DIR=\"/srv/skola/obrazky\"\n");
    EXPECT_EQ(PicturesFolder("", {h, config.c_str(), nullptr}), fs::path("/srv/skola/obrazky"));
    // The environment's XDG_PICTURES_DIR comes before the file, --shot-dir before everything.
    EXPECT_EQ(PicturesFolder("", {h, nullptr, "/tmp/pics"}), fs::path("/tmp/pics"));
    EXPECT_EQ(PicturesFolder("here", {h, nullptr, "/tmp/pics"}), fs::path("here"));
    // No home and nothing else: no folder; the folder asked for still counts.
    EXPECT_EQ(PicturesFolder("", {nullptr, nullptr, nullptr}), fs::path());
    EXPECT_EQ(PicturesFolder("/x", {nullptr, nullptr, nullptr}), fs::path("/x"));
}

TEST_F(PicturesFolderTest, LinesThatNameNoUsableFolderAreSkipped)
{
    const char* h = homeText.c_str();
    const struct {
        const char* text;
        fs::path expected;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Pictures/../Obrázky\"\r\n", home / "Obrázky"},
        {"  XDG_PICTURES_DIR=\"$HOME\"\n", home},
        {"#XDG_PICTURES_DIR=\"/commented/out\"\n", home / "Pictures"},
        {"XDG_PICTURES_DIR=\"relative/folder\"\n", home / "Pictures"},
        {"XDG_PICTURES_DIR=\"\"\n", home / "Pictures"},
        {"XDG_MUSIC_DIR=\"$HOME/Hudba\"\n", home / "Pictures"},
        {"XDG_PICTURES_DIR=/plain/path\n", fs::path("/plain/path")},
    };
    for (const auto& c : cases) {
        UserDirs(home / ".config", c.text);
        EXPECT_EQ(PicturesFolder("", {h, nullptr, nullptr}), c.expected) << c.text;
    }
}

// The documents folder, where the window's data exports go, is found the same way from its
// own names; the pictures' lines do not count for it.
TEST_F(PicturesFolderTest, TheDocumentsFolderFromItsOwnNames)
{
    const char* h = homeText.c_str();
    EXPECT_EQ(DocumentsFolder({h, nullptr, nullptr, nullptr}), home / "Documents");
    UserDirs(home / ".config",
             "XDG_PICTURES_DIR=\"$HOME/Obrázky\"\n"
             "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n");
    EXPECT_EQ(DocumentsFolder({h, nullptr, "/tmp/pics", nullptr}), home / "Dokumenty");
    EXPECT_EQ(PicturesFolder("", {h, nullptr, nullptr, "/tmp/docs"}), home / "Obrázky");
    const std::string config = (home / "elsewhere").string();
    UserDirs(config, "XDG_DOCUMENTS_DIR=/srv/skola/ulohy\n");
    EXPECT_EQ(DocumentsFolder({h, config.c_str(), nullptr, nullptr}), fs::path("/srv/skola/ulohy"));
    UserDirs(config, "XDG_PICTURES_DIR=\"/srv/skola/obrazky\"\n");
    EXPECT_EQ(DocumentsFolder({h, config.c_str(), nullptr, nullptr}), home / "Documents");
    EXPECT_EQ(DocumentsFolder({h, nullptr, nullptr, "/tmp/docs"}), fs::path("/tmp/docs"));
    EXPECT_EQ(DocumentsFolder({nullptr, nullptr, nullptr, nullptr}), fs::path());
}

}  // namespace
