// Data files found in the current directory or the search directories, and the run-time
// errors they end the program with.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

// A scratch directory made the current one for the test, holding a 10-byte file.
class Files : public ::testing::Test {
protected:
    fs::path before, dir;
    void SetUp() override
    {
        before = fs::current_path();
        dir = fs::temp_directory_path() /
              ("kmity_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        fs::current_path(dir);
        std::ofstream("ten.bin", std::ios::binary) << "0123456789";
    }
    void TearDown() override
    {
        SetDataSearchDirectories({});
        fs::current_path(before);
        fs::remove_all(dir);
    }
};

TEST_F(Files, RecordsBytesSeekAndPosition)
{
    DataFile file;
    FileOpen(file, "ten.bin", 4);
    EXPECT_EQ(FileSizeInRecords(file), 2u);  // the trailing two bytes are no whole record
    char record[9] = {};
    FileReadRecords(file, record, 2);
    EXPECT_EQ(std::string(record), "01234567");
    EXPECT_EQ(FilePosition(file), 2u);
    EXPECT_FALSE(FileAtEnd(file));
    FileSeek(file, 1);
    FileReadRecords(file, record, 1);
    EXPECT_EQ(std::string(record, 4), "4567");
    FileClose(file);
    EXPECT_EQ(file.handle, nullptr);

    FileOpen(file, "ten.bin", 1);
    FileSeek(file, 8);
    EXPECT_EQ(FileReadByte(file), '8');
    EXPECT_EQ(FileReadByte(file), '9');
    EXPECT_TRUE(FileAtEnd(file));
    EXPECT_EQ(FilePosition(file), 10u);
    FileSeek(file, 50);  // allowed; only a read there fails
    EXPECT_TRUE(FileAtEnd(file));
    FileClose(file);
    FileClose(file);  // a second close does nothing
}

TEST_F(Files, FailuresEndTheProgramWithTheirErrorNumbers)
{
    DataFile file;
    EXPECT_EXIT(FileOpen(file, "missing.bin", 1), ::testing::ExitedWithCode(2), "");
    EXPECT_EXIT(
        {
            FileOpen(file, "ten.bin", 4);
            char buffer[12];
            FileReadRecords(file, buffer, 3);
        },
        ::testing::ExitedWithCode(100), "");
    EXPECT_EXIT(
        {
            FileOpen(file, "ten.bin", 1);
            FileSeek(file, 10);
            FileReadByte(file);
        },
        ::testing::ExitedWithCode(100), "");
    EXPECT_EXIT(
        {
            FileOpen(file, "ten.bin", 1);
            FileSeek(file, 11);
            FileReadByte(file);
        },
        ::testing::ExitedWithCode(100), "");
}

TEST_F(Files, DataFilesComeFromTheFirstSearchDirectoryThatHoldsThem)
{
    // The current directory, then two others, as the program's entry sets them.
    const fs::path here = fs::current_path(), beside = dir / "beside",
                   installed = dir / "installed";
    fs::create_directories(beside);
    fs::create_directories(installed);
    std::ofstream(beside / "both.bin") << "beside";
    std::ofstream(installed / "both.bin") << "installed";
    std::ofstream(installed / "last.bin") << "last";
    std::ofstream(here / "both.bin") << "here";
    fs::create_directories(beside / "last.bin");  // a directory of that name is no file

    // Without search directories: the current directory alone, as the program always did.
    EXPECT_EQ(FindDataFile("last.bin"), "last.bin");
    SetDataSearchDirectories({here.string(), beside.string(), installed.string()});
    EXPECT_EQ(FindDataFile("both.bin"), (here / "both.bin").string());
    EXPECT_EQ(FindDataFile("last.bin"), (installed / "last.bin").string());
    EXPECT_EQ(FindDataFile("none.bin"), "none.bin");
    fs::remove(here / "both.bin");
    EXPECT_EQ(FindDataFile("both.bin"), (beside / "both.bin").string());

    // Opened where found; errors still name the file as the program names it.
    DataFile file;
    FileOpen(file, "last.bin", 1);
    EXPECT_EQ(FileReadByte(file), 'l');
    FileClose(file);
    EXPECT_EXIT(
        {
            FileOpen(file, "last.bin", 1);
            FileSeek(file, 4);
            FileReadByte(file);
        },
        ::testing::ExitedWithCode(100), "");
    // Missing everywhere: error 2, and a second line says where it was looked for.
    const std::string places =
        here.string() + ", " + beside.string() + " and " + installed.string();
    EXPECT_EXIT(FileOpen(file, "none.bin", 1), ::testing::ExitedWithCode(2),
                "none.bin was looked for in " + places + "; --data-dir DIR names the folder");
}

}  // namespace
