// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/clsZazProfileIO.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

namespace {

// Every test works on `Tesrna.ini` in a fresh temporary folder.
class ProfileIO : public ::testing::Test {
protected:
    ProfileIO() {
        profile.SetCurrentPath(temp.path().string());
        profile.setName("Tesrna.ini");
    }
    std::string fileText() const { return TempFolder::read(profile.GetMyProfile()); }

    TempFolder temp;
    clsZazProfileIO profile;
};

// Without a batch, each save writes the file at once. Sections are separated by a blank line, and
// names with parentheses and values with commas, blanks and parentheses are written as given.
// `false` is written as 0, and the largest 32-bit value is written in full.
TEST_F(ProfileIO, WritesNamesAndValuesLiterallyAndReadsThemBack) {
    profile.setSection("OPTION");
    EXPECT_TRUE(profile.saveData("ComPort", std::int16_t{3}));
    EXPECT_TRUE(profile.saveData("ToolBar", false));
    profile.setSection("STATUS");
    EXPECT_TRUE(profile.saveData("WindowPosition(State)", std::int16_t{2}));
    EXPECT_TRUE(profile.saveData("WindowPosition(Left)", std::int32_t{-1}));
    EXPECT_TRUE(profile.saveData("CellWidth(20)", std::int32_t{2147483647}));
    profile.setSection("RecentFiles");
    EXPECT_TRUE(profile.saveData("RecentFileName(0)", "/home/op/Club, 2024 (copy).kln"));
    EXPECT_TRUE(profile.saveData("RecentFileTitle(0)", std::string("Club, 2024 (copy).kln")));
    EXPECT_EQ(fileText(), "[OPTION]\n"
                          "ComPort=3\n"
                          "ToolBar=0\n"
                          "\n"
                          "[STATUS]\n"
                          "WindowPosition(State)=2\n"
                          "WindowPosition(Left)=-1\n"
                          "CellWidth(20)=2147483647\n"
                          "\n"
                          "[RecentFiles]\n"
                          "RecentFileName(0)=/home/op/Club, 2024 (copy).kln\n"
                          "RecentFileTitle(0)=Club, 2024 (copy).kln\n");

    // A second object reads the same file through `setFullPath`, so the values come from disk and
    // not from anything the writer holds.
    clsZazProfileIO reader;
    reader.setFullPath(profile.GetMyProfile());
    reader.setSection("OPTION");
    std::int16_t port = 0;
    bool toolBar = true;
    EXPECT_TRUE(reader.loadData("ComPort", port, std::int16_t{1}));
    // The stored "0" gives `false` even though the default is `true`.
    EXPECT_TRUE(reader.loadData("ToolBar", toolBar, true));
    EXPECT_EQ(port, 3);
    EXPECT_FALSE(toolBar);
    reader.setSection("STATUS");
    std::int16_t state = 0;
    std::int32_t left = 0, cell = 0;
    EXPECT_TRUE(reader.loadData("WindowPosition(State)", state, std::int16_t{-1}));
    EXPECT_TRUE(reader.loadData("WindowPosition(Left)", left, -5));
    EXPECT_TRUE(reader.loadData("CellWidth(20)", cell, -1));
    EXPECT_EQ(state, 2);
    EXPECT_EQ(left, -1);
    EXPECT_EQ(cell, 2147483647);
    reader.setSection("RecentFiles");
    std::string name;
    EXPECT_TRUE(reader.loadData("RecentFileName(0)", name, ""));
    EXPECT_EQ(name, "/home/op/Club, 2024 (copy).kln");
}

TEST_F(ProfileIO, MissingFileOrKeyGivesTheDefault) {
    // Four setups: no file, the section without the key, the key only in another section, and keys
    // with an empty or all-blank value. Each must yield the defaults while `loadData` still
    // returns `true`.
    for (const char* text : {static_cast<const char*>(nullptr), "[OPTION]\nOther=9\n",
                             "[STATUS]\nComPort=7\n", "[OPTION]\nComPort=\nToolBar=   \n"}) {
        // The file is removed first, so each setup starts from exactly the given text or from no
        // file at all.
        std::filesystem::remove(profile.GetMyProfile());
        if (text != nullptr) {
            TempFolder::write(profile.GetMyProfile(), text);
        }
        profile.setSection("OPTION");
        std::int16_t port = 99;
        bool toolBar = false;
        std::string title = "stale";
        EXPECT_TRUE(profile.loadData("ComPort", port, std::int16_t{1}));
        EXPECT_TRUE(profile.loadData("ToolBar", toolBar, true));
        EXPECT_TRUE(profile.loadData("Title", title, ""));
        EXPECT_EQ(port, 1) << (text ? text : "no file");
        EXPECT_TRUE(toolBar);
        EXPECT_EQ(title, "");

        std::int32_t keep = 1234; // without a default the variable keeps its value
        EXPECT_TRUE(profile.loadData("ComPort", keep));
        EXPECT_EQ(keep, 1234);
        if (text == nullptr) {
            EXPECT_FALSE(std::filesystem::exists(profile.GetMyProfile())); // reading never writes
        }
    }
}

TEST_F(ProfileIO, StoredTextsConvertByType) {
    // The file has CRLF line ends and a line without `=`, which reading must skip.
    TempFolder::write(profile.GetMyProfile(), "[T]\r\n"
                                              "garbage line without equals\r\n"
                                              "Num=42   \r\n"
                                              "Neg=-32768\r\n"
                                              "Plus=+7\r\n"
                                              "Big=40000\r\n"
                                              "Word=abc\r\n"
                                              "Half=12x\r\n"
                                              "Zero=0\r\n"
                                              "Yes=yes\r\n"
                                              "Two=2\r\n"
                                              "Text=  hello world  \r\n");
    profile.setSection("T");
    struct Int16Case {
        const char* key;
        bool converts;
        std::int16_t expected;
    };
    // Trailing blanks are ignored (42), -32768 fits, and a leading `+` is accepted. 40000 is out
    // of the 16-bit range, and "abc" and "12x" are not whole numbers. For these three `loadData`
    // returns `false` and sets the default -1, rather than leaving 555.
    const Int16Case ints[] = {
        {"Num", true, 42},  {"Neg", true, -32768}, {"Plus", true, 7},
        {"Big", false, -1}, {"Word", false, -1},   {"Half", false, -1},
    };
    for (const Int16Case& c : ints) {
        std::int16_t value = 555;
        EXPECT_EQ(profile.loadData(c.key, value, std::int16_t{-1}), c.converts) << c.key;
        EXPECT_EQ(value, c.expected) << c.key;
    }
    std::int32_t big = 0;
    // The same "40000" that failed as a 16-bit number loads as a 32-bit one.
    EXPECT_TRUE(profile.loadData("Big", big, 0));
    EXPECT_EQ(big, 40000);

    struct BoolCase {
        const char* key;
        bool expected;
    };
    // Only "0" reads as `false`. Every other text tried, including "yes", "2" and "abc", reads as
    // `true`.
    for (const BoolCase& c : {BoolCase{"Zero", false}, BoolCase{"Yes", true}, BoolCase{"Two", true},
                              BoolCase{"Word", true}}) {
        // Each variable starts at the opposite of the expected result, so a pass shows the value
        // was really set.
        bool value = !c.expected;
        EXPECT_TRUE(profile.loadData(c.key, value, !c.expected)) << c.key;
        EXPECT_EQ(value, c.expected) << c.key;
    }
    std::string text;
    // Text values lose the blanks at both ends but keep the blank inside.
    EXPECT_TRUE(profile.loadData("Text", text));
    EXPECT_EQ(text, "hello world");
}

TEST_F(ProfileIO, SavingKeepsEverythingElseOfTheFile) {
    const std::string before = "; kept comment\r\n"
                               "[OPTION]\r\n"
                               "ComPort=1\r\n"
                               "FutureOption=on\r\n"
                               "not a key line\r\n"
                               "\r\n"
                               "[Plugin]\r\n"
                               "Anything=goes\r\n";
    TempFolder::write(profile.GetMyProfile(), before);
    profile.setSection("OPTION");
    EXPECT_TRUE(profile.saveData("ComPort", std::int16_t{4}));
    std::string expected = before;
    // "ComPort=1" is 9 characters long, so only that line's value changes. The CRLF line ends, the
    // unknown key, the line that is no key and the other section stay as they were.
    expected.replace(expected.find("ComPort=1"), 9, "ComPort=4");
    EXPECT_EQ(fileText(), expected);

    EXPECT_TRUE(profile.saveData("ComPort", std::int16_t{4})); // same value: file untouched
    EXPECT_EQ(fileText(), expected);
}

TEST_F(ProfileIO, RefusedSaveChangesNothing) {
    TempFolder::write(profile.GetMyProfile(), "[OPTION]\nComPort=1\n");
    profile.setSection("OPTION");
    // A value holding line ends is refused, so it cannot add the `[Evil]` section to the file.
    EXPECT_FALSE(profile.saveData("ComPort", "1\n[Evil]\nx=y"));
    // A key containing `=` is refused, because the first `=` would split the name on reading.
    EXPECT_FALSE(profile.saveData("Key=Value", std::int16_t{1}));
    profile.setSection("");
    // An empty section name is refused as well.
    EXPECT_FALSE(profile.saveData("ComPort", std::int16_t{2}));
    EXPECT_EQ(fileText(), "[OPTION]\nComPort=1\n");
}

// Something at the profile's path that cannot be read as a file (a folder, a pipe; for a user
// also a file without read permission), or a file larger than any profile, must not be replaced
// by a profile holding one key, alone or in a batch.
TEST_F(ProfileIO, UnreadableProfileIsNeitherReadNorReplaced) {
    const std::string path = profile.GetMyProfile();
    // `16 << 20` is 16,777,216, so `kHuge` is 16,777,217 bytes: one byte over the 16 MiB limit
    // named in the expected message.
    constexpr std::uintmax_t kHuge = (std::uintmax_t{16} << 20) + 1;
    const auto isFolder = [](const std::string& p) { return std::filesystem::is_directory(p); };
    const auto isPipe = [](const std::string& p) { return std::filesystem::is_fifo(p); };
    const auto isHuge = [=](const std::string& p) {
        return std::filesystem::file_size(p) == kHuge;
    };
    struct Case {
        std::function<bool(const std::string&)> make;
        std::function<bool(const std::string&)> stillThere;
        std::string problem;
    };
    // Three things in the file's place: a folder, a named pipe and an oversized file. Only the
    // oversized file gives a problem text; for the folder and the pipe, `FileProblem` stays empty.
    const Case cases[] = {
        {[](const std::string& p) { return std::filesystem::create_directory(p); }, isFolder, ""},
        {[](const std::string& p) { return ::mkfifo(p.c_str(), 0644) == 0; }, isPipe, ""},
        {[=](const std::string& p) {
             TempFolder::write(p, "[OPTION]\nComPort=3\n");
             std::filesystem::resize_file(p, kHuge); // sparse: costs no disk
             return true;
         },
         isHuge, "The file is larger than 16 MiB; this is not a settings file."},
    };
    profile.setSection("OPTION");
    for (const Case& c : cases) {
        // Failures inside the loop carry the case's problem text, which tells the cases apart
        // except the two with empty text.
        SCOPED_TRACE(c.problem);
        std::filesystem::remove(path);
        // `mkfifo` returns 0 on success, so each `make` returns `true` once the path is in place.
        ASSERT_TRUE(c.make(path));
        EXPECT_EQ(profile.FileProblem(), c.problem);
        EXPECT_FALSE(profile.saveData("ComPort", std::int16_t{2}));
        std::int16_t port = 0;
        // Loading still succeeds but gives the default 1. The oversized file's ComPort=3 is not
        // read.
        EXPECT_TRUE(profile.loadData("ComPort", port, std::int16_t{1}));
        EXPECT_EQ(port, 1);
        profile.BeginBatch();
        // The save's result is ignored here, because only `EndBatch` is checked to refuse the
        // write.
        static_cast<void>(profile.saveData("ComPort", std::int16_t{2}));
        EXPECT_FALSE(profile.EndBatch());
        // After the refused saves, the folder, pipe or oversized file must still be at the path,
        // unreplaced.
        EXPECT_TRUE(c.stillThere(path));
    }
    std::filesystem::remove(path);
    EXPECT_EQ(profile.FileProblem(), ""); // a missing profile is a fresh start
}

TEST(ProfileIONames, PathAndFileNameParts) {
    clsZazProfileIO profile;
    // A new object has the file name "Profile.INI" with no folder part, and an empty section.
    EXPECT_EQ(profile.GetMyProfile(), "Profile.INI");
    EXPECT_EQ(profile.Section(), "");

    // `SetCurrentPath` adds a trailing slash only when one is missing, so both spellings give the
    // same `Path`.
    profile.SetCurrentPath("/opt/tessarn");
    EXPECT_EQ(profile.Path(), "/opt/tessarn/");
    profile.SetCurrentPath("/opt/tessarn/");
    EXPECT_EQ(profile.Path(), "/opt/tessarn/");

    struct Case {
        const char* full;
        const char* path;
        const char* name;
    };
    // The full path is split at its last slash. A name with no slash keeps the folder set by
    // `SetCurrentPath` above. "/x.ini" splits into "/" and "x.ini".
    const Case cases[] = {
        {"/home/op/.config/Tessarn/Tesrna.ini", "/home/op/.config/Tessarn/", "Tesrna.ini"},
        {"other.ini", "/opt/tessarn/", "other.ini"}, // no folder part: the program's folder
        {"./rel/x.ini", "./rel/", "x.ini"},
        {"/x.ini", "/", "x.ini"},
    };
    for (const Case& c : cases) {
        profile.setFullPath(c.full);
        EXPECT_EQ(profile.Path(), c.path) << c.full;
        EXPECT_EQ(profile.Name(), c.name) << c.full;
        EXPECT_EQ(profile.FullPath(), std::string(c.path) + c.name);
    }
    // The 7-character string "abc\0def" is cut at its NUL, giving "abc". A string without NUL is
    // returned unchanged.
    EXPECT_EQ(clsZazProfileIO::StripTerminator(std::string("abc\0def", 7)), "abc");
    EXPECT_EQ(clsZazProfileIO::StripTerminator("abc"), "abc");
}

} // namespace
