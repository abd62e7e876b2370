// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/CloneErrorText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Check-list lines, kept in the order the message prints them.
const std::string P = "- The COM port settings.";
const std::string Q = "- Cloning cable connections.";
const std::string R = "- Transceiver power is ON.";
const std::string S = "- Appropriate cloning software for the transceiver is being used.";
const std::string T = "- The revision number of the transceiver.";

// Builds the expected text: headline, blank line, "Check the following:", blank line, then the
// items joined by CRLF with none after the last.
std::string Message(const std::string& headline, const std::vector<std::string>& items) {
    std::string text = headline + "\r\n\r\nCheck the following:\r\n\r\n";
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += (i == 0 ? "" : "\r\n") + items[i];
    }
    return text;
}

// The port name is always COM4, so only the cannot-open headline, which names the port, depends on
// it.
CloneFailure Failure(bool cannotOpen, bool overflow, std::int16_t driver, std::int16_t sequence) {
    CloneFailure failure;
    failure.errCannotOpen = cannotOpen;
    failure.errOverflow = overflow;
    failure.portName = "COM4";
    failure.driverLastError = driver;
    failure.sequenceError = sequence;
    return failure;
}

TEST(CloneErrorTextTest, EachCauseHasItsHeadlineAndCheckList) {
    // A is the common list; B omits the port settings; C adds the software and revision lines; D
    // adds only the revision line.
    const std::vector<std::string> A{P, Q, R}, B{Q, R}, C{P, Q, R, S, T}, D{P, Q, R, T};
    struct Case {
        CloneFailure failure;
        std::string expected;
    };
    // Cannot-open wins over overflow, and overflow wins over the driver error. Driver codes 1 to 7
    // have their own headlines, while other nonzero codes such as 8 and -1 give "Cannot Clone.";
    // the sequence error is consulted only when the driver code is 0.
    const Case cases[] = {
        // The port comes first, then the driver, then the sequence.
        {Failure(true, true, 2, 4), Message("Cannot access COM4.", A)},
        {Failure(false, true, 2, 4), Message("COM buffer Overflow.", A)},
        {Failure(false, false, 1, 4), Message("Cannot access COM port.", A)},
        {Failure(false, false, 2, 0), Message("No answer from transceiver.", A)},
        {Failure(false, false, 3, 0), Message("Illegal data.", A)},
        {Failure(false, false, 4, 6), Message("There is not enough data.", A)},
        {Failure(false, false, 5, 0), Message("Data Overflow.", A)},
        {Failure(false, false, 6, 0), Message("Cannot write cloning data.", B)},
        {Failure(false, false, 7, 6), Message("Cannot write cloning data.", B)},
        {Failure(false, false, 8, 6), Message("Cannot Clone.", A)},
        {Failure(false, false, -1, 0), Message("Cannot Clone.", A)},
        {Failure(false, false, 0, 1), Message("Cannot Clone.", D)},
        {Failure(false, false, 0, 2), Message("Illegal Information.", C)},
        {Failure(false, false, 0, 4), Message("Illegal Information.", C)},
        {Failure(false, false, 0, 5), Message("Illegal data.", A)},
        {Failure(false, false, 0, 6), Message("Cannot Clone.", D)},
        {Failure(false, false, 0, 0), Message("Cannot Clone.", A)},
        {Failure(false, false, 0, 3),
         "Version number does not match.\r\n\r\n"
         "The transceiver cannot be programmed with the current setting.\r\n"
         "The transceiver's version does not match the initial setup."},
    };
    // The trace names both codes, because the same headline can come from different code pairs.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "driver " << c.failure.driverLastError << ", sequence "
                                          << c.failure.sequenceError);
        EXPECT_EQ(CloneErrorText(c.failure), c.expected);
    }
}

// The headline uses the port name as given; 29 characters is "Cannot access " (14) plus
// "/dev/ttyUSB0" (12) plus "." and CRLF.
TEST(CloneErrorTextTest, PortThatCannotBeOpenedIsNamed) {
    CloneFailure failure;
    failure.errCannotOpen = true;
    failure.portName = "/dev/ttyUSB0";
    EXPECT_EQ(CloneErrorText(failure).substr(0, 29), "Cannot access /dev/ttyUSB0.\r\n");
}

} // namespace
