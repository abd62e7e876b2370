// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SerialOpenProblem.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <unistd.h>

namespace {

using Kind = SerialOpenProblem::Kind;

// Each case pairs a problem with phrases its text must contain. The default problem must give
// empty text, and every other kind must give non-empty text that names the path and what to do.
// ForPortNumber(2) is told in terms of COM2 and points the user to a /dev/ttyUSB device path
// instead.
TEST(SerialOpenProblemTest, EachKindSaysWhatHappenedAndWhatToDo) {
    struct Case {
        SerialOpenProblem problem;
        std::vector<std::string> mentions;
    };
    const std::vector<Case> cases = {
        {SerialOpenProblem(), {}},
        {SerialOpenProblem::ForPortNumber(2), {"COM2", "/dev/ttyUSB", "device path"}},
        {SerialOpenProblem(Kind::NotFound, "/dev/ttyUSB4"), {"/dev/ttyUSB4", "does not exist"}},
        {SerialOpenProblem(Kind::NoPermission, "/nonexistent/ttyUSB0"),
         {"/nonexistent/ttyUSB0", "dialout group", "usermod -aG dialout"}},
        {SerialOpenProblem(Kind::InUse, "/dev/ttyACM0"), {"/dev/ttyACM0", "in use"}},
        {SerialOpenProblem(Kind::Other, "/dev/null", "Inappropriate ioctl"),
         {"/dev/null", "Inappropriate ioctl"}},
    };
    for (const Case& c : cases) {
        const std::string text = c.problem.Text();
        // Emptiness is checked both ways: an empty mention list demands empty text, and a
        // non-empty one demands some text.
        EXPECT_EQ(text.empty(), c.mentions.empty()) << text;
        for (const std::string& words : c.mentions) {
            EXPECT_NE(text.find(words), std::string::npos) << text << " lacks " << words;
        }
    }
}

TEST(SerialOpenProblemTest, PermissionAdviceNamesTheGroupThatOwnsTheDevice) {
    const group* tty = ::getgrnam("tty");
    // Changing a file's group to tty needs the group to exist and, for this test, an effective
    // user id of 0, so it skips otherwise.
    if (tty == nullptr || ::geteuid() != 0) {
        GTEST_SKIP() << "needs the tty group and the right to change a file's group";
    }
    TempFolder folder;
    const std::string device = folder.file("ttyUSB0");
    TempFolder::write(device, "");
    // Owner 0 and the tty group's id make the plain temporary file look like a device owned by
    // tty. OwningGroup must then report "tty", and the advice must name that group instead of
    // dialout.
    ASSERT_EQ(::chown(device.c_str(), 0, tty->gr_gid), 0);
    EXPECT_EQ(SerialOpenProblem::OwningGroup(device), "tty");
    EXPECT_NE(SerialOpenProblem(Kind::NoPermission, device).Text().find("usermod -aG tty"),
              std::string::npos);
}

} // namespace
