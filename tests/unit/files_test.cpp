// SPDX-License-Identifier: GPL-3.0-or-later
// Files read through the file source, from the disk and from memory alike, the data files
// found in the search directories, the run-time errors they end the program with, and the
// memory blocks for saved screen areas.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/file_source.h"
#include "platform/files.h"
#include "tests/support/memory_files.h"

namespace {

namespace fs = std::filesystem;

// The same 10-byte file "ten.bin", either in a scratch directory made the current one or in
// memory; every test runs on both.
class Files : public ::testing::TestWithParam<bool> {
protected:
    fs::path before, dir;
    MemoryFileSource memory;
    bool inMemory() const { return GetParam(); }
    void SetUp() override
    {
        if (inMemory()) {
            memory.Put("ten.bin", "0123456789");
            SetFileSource(&memory);
            return;
        }
        before = fs::current_path();
        dir = fs::temp_directory_path() /
              ("kmity_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + std::to_string(getpid()));
        fs::create_directories(dir);
        fs::current_path(dir);
        std::ofstream("ten.bin", std::ios::binary) << "0123456789";
    }
    void TearDown() override
    {
        SetFileSource(nullptr);
        SetDataSearchDirectories({});
        if (inMemory()) return;
        fs::current_path(before);
        fs::remove_all(dir);
    }
};

TEST_P(Files, RecordsBytesSeekAndPosition)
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

TEST_P(Files, FailuresEndTheProgramWithTheirErrorNumbers)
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

TEST_P(Files, WholeFileOrNothing)
{
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(FileReadWhole("ten.bin", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "0123456789");
    EXPECT_FALSE(FileReadWhole("missing.bin", bytes));  // no run-time error
}

TEST_P(Files, DataFilesComeFromTheFirstSearchDirectoryThatHoldsThem)
{
    if (inMemory()) GTEST_SKIP() << "the search directories are the disk's";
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

INSTANTIATE_TEST_SUITE_P(DiskAndMemory, Files, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Memory" : "Disk"; });

// A handler that throws lets a run-time error end one piece of work instead of the program;
// a short record read has still read what there was.
TEST(RunTimeErrors, AHandlerThatThrowsTakesTheirPlace)
{
    struct Thrown {
        int number;
    };
    MemoryFileSource memory;
    memory.Put("short.bin", "abc");
    SetFileSource(&memory);
    SetRunTimeErrorHandler([](int number, std::string_view) { throw Thrown{number}; });
    DataFile file;
    char buffer[8] = {};
    int number = 0;
    try {
        FileOpen(file, "short.bin", 4);
        FileReadRecords(file, buffer, 1);
    } catch (const Thrown& thrown) {
        number = thrown.number;
    }
    EXPECT_EQ(number, ReadPastEndError);
    EXPECT_EQ(std::string(buffer), "abc");
    FileClose(file);
    try {
        FileOpen(file, "missing.bin", 1);
        number = 0;
    } catch (const Thrown& thrown) {
        number = thrown.number;
    }
    EXPECT_EQ(number, FileNotFoundError);
    SetRunTimeErrorHandler(nullptr);
    SetFileSource(nullptr);
}

// A file put again is read anew by the next opening; one open already keeps its bytes.
TEST(MemoryFiles, AFileOpenedKeepsTheBytesItWasOpenedWith)
{
    MemoryFileSource memory;
    memory.Put("a", "old");
    SetFileSource(&memory);
    DataFile before;
    FileOpen(before, "a", 1);
    memory.Put("a", "newer");
    memory.Clear();
    EXPECT_EQ(FileReadByte(before), 'o');
    EXPECT_EQ(FileSizeInRecords(before), 3u);
    FileClose(before);
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(FileReadWhole("a", bytes));
    memory.Put("a", "newer");
    ASSERT_TRUE(FileReadWhole("a", bytes));
    EXPECT_EQ(bytes.size(), 5u);
    SetFileSource(nullptr);
}

// Blocks not given back are counted, and all of them can be given back at once.
TEST(MemoryBlocks, HeldUntilReleased)
{
    ReleaseAllBlocks();
    void* a = AllocateBlock(100, "test");
    void* b = AllocateBlock(0, "test");
    EXPECT_EQ(BlocksHeld(), 2u);
    ReleaseBlock(a);
    EXPECT_EQ(BlocksHeld(), 1u);
    (void)b;
    ReleaseAllBlocks();
    EXPECT_EQ(BlocksHeld(), 0u);
}

}  // namespace
