#include "fileio/WholeFileRead.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(WholeFileRead, ReadTellsMissingFromUnreadable) {
    TempFolder temp;
    std::string text = "stale";
    EXPECT_EQ(ReadWholeFile(temp.file("none.ini"), text), FileReadResult::Missing);
    EXPECT_EQ(text, "");
    EXPECT_EQ(ReadWholeFile(temp.path().string(), text), FileReadResult::Failed);
    TempFolder::write(temp.file("some.ini"), "[A]\nk=1\n");
    EXPECT_EQ(ReadWholeFile(temp.file("some.ini"), text), FileReadResult::Read);
    EXPECT_EQ(text, "[A]\nk=1\n");
    TempFolder::write(temp.file("empty.ini"), "");
    EXPECT_EQ(ReadWholeFile(temp.file("empty.ini"), text), FileReadResult::Read);
    EXPECT_EQ(text, "");
}

} // namespace
