// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProfileLocation.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

using ProfileLocation::DefaultProfilePath;

// `DefaultProfilePath` receives the program's folder, a write check, and the config and home
// folders as arguments, so every branch can be tested without touching the process environment.
TEST(ProfileLocation, ProgramFolderWhenWritableElseConfigFolder) {
    struct Case {
        bool programFolderWritable;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // A writable program folder wins. Otherwise the config folder is used, with a trailing slash
    // collapsed. An empty or relative config folder falls back to the home folder's `.config`, and
    // with neither set the program folder is used anyway.
    const Case cases[] = {
        {true, "/cfg", "/home/op", "/opt/tessarn/Tesrna.ini"},
        {false, "/cfg", "/home/op", "/cfg/Tessarn/Tesrna.ini"},
        {false, "/cfg/", "/home/op", "/cfg/Tessarn/Tesrna.ini"},
        {false, "", "/home/op", "/home/op/.config/Tessarn/Tesrna.ini"},
        {false, "relative/cfg", "/home/op/", "/home/op/.config/Tessarn/Tesrna.ini"},
        {false, "", "", "/opt/tessarn/Tesrna.ini"}, // nowhere else to go
    };
    for (const Case& c : cases) {
        std::string askedAbout;
        // The check records what it was asked about, so the test can show that the program folder,
        // and not another folder, decides the first rule.
        const auto check = [&](const std::string& folder) {
            askedAbout = folder;
            return c.programFolderWritable;
        };
        EXPECT_EQ(DefaultProfilePath("/opt/tessarn", check, c.xdg, c.home), c.expected)
            << c.programFolderWritable << " " << c.xdg << " " << c.home;
        EXPECT_EQ(askedAbout, "/opt/tessarn");
    }
}

TEST(ProfileLocation, RealFolderCheck) {
    TempFolder temp;
    TempFolder::write(temp.file("plain"), "x");
    EXPECT_TRUE(ProfileLocation::IsWritableFolder(temp.path().string()));
    // A path that does not exist and a plain file both count as not writable folders.
    EXPECT_FALSE(ProfileLocation::IsWritableFolder(temp.file("does/not/exist")));
    EXPECT_FALSE(ProfileLocation::IsWritableFolder(temp.file("plain")));
}

// With the process environment: a program folder that cannot exist (below a plain file) sends
// the profile to $XDG_CONFIG_HOME.
TEST(ProfileLocation, UsesTheEnvironmentOfTheProcess) {
    TempFolder temp;
    TempFolder::write(temp.file("plain"), "x");
    // The variable's current value is kept so it can be restored, because `setenv` changes it for
    // the whole test process.
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    const std::optional<std::string> saved =
        previous ? std::optional<std::string>(previous) : std::nullopt;
    ::setenv("XDG_CONFIG_HOME", temp.file("cfg").c_str(), 1);

    // "plain/bin" lies below a plain file and cannot be a writable folder, so the profile goes
    // below the config folder. That config folder need not exist.
    EXPECT_EQ(DefaultProfilePath(temp.file("plain/bin")), temp.file("cfg/Tessarn/Tesrna.ini"));
    // The temporary folder is writable, so the profile sits directly in it.
    EXPECT_EQ(DefaultProfilePath(temp.path().string()), temp.file("Tesrna.ini"));

    // The variable is restored or removed again even after a failed `EXPECT`, since those checks
    // do not leave the test.
    if (saved) {
        ::setenv("XDG_CONFIG_HOME", saved->c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
}

} // namespace
