// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Parses args into fresh options and records a test failure, with the parser's error text, when
// the result is not kOk. It returns the options either way, so one call both checks the parse and
// supplies the values.
SimOptions Parsed(const std::vector<std::string>& args) {
    SimOptions options;
    std::string error;
    EXPECT_EQ(SimOptions::Parse(args, options, error), SimOptions::kOk) << error;
    return options;
}

// Empty arguments must give this identity, no real-time pacing, an idle timeout of 0, an unset
// band2 and no fault switched on. writeResult is compared with a default-constructed SimFaults
// rather than a literal, so this test follows whatever SimFaults starts with.
TEST(SimOptionsTest, DefaultsAreAHealthyDravian) {
    const SimOptions o = Parsed({});
    EXPECT_EQ(o.identity.model, 0x2507);
    EXPECT_EQ(o.identity.subCode, 0x0001);
    EXPECT_EQ(o.identity.version, 1);
    EXPECT_FALSE(o.realtime);
    EXPECT_EQ(o.idleTimeoutMs, 0);
    EXPECT_FALSE(o.band2.has_value());
    const SimFaults none;
    EXPECT_FALSE(o.faults.noEcho || o.faults.noAnswer || o.faults.wrongModel ||
                 o.faults.wrongSubCode || o.faults.shortInfo || o.faults.versionMismatch ||
                 o.faults.version15);
    EXPECT_EQ(o.faults.writeResult, none.writeResult);
    EXPECT_EQ(o.faults.hangUpAfterPackets, 0);
}

// Each option is given once, some as "--name value" and some as "--name=value". Model, sub code,
// option flags, write result and corrupt-stored byte are read as hexadecimal: "2508" gives 0x2508
// and "14" for option-a gives 0x14. The radio version, pid and counts are read as decimal. A band
// takes "0" as false and "on" as true. The idle timeout is given in seconds, so "0.25" becomes 250
// ms.
TEST(SimOptionsTest, ReadsEveryKindOfValueInBothSpellings) {
    const SimOptions o = Parsed({"--image",
                                 "a.kln",
                                 "--radio-version=14",
                                 "--band2",
                                 "0",
                                 "--band6=on",
                                 "--model",
                                 "2508",
                                 "--sub=00a1",
                                 "--comment",
                                 "HELLO",
                                 "--option-a",
                                 "14",
                                 "--option-b=3",
                                 "--save-received",
                                 "r.kln",
                                 "--realtime",
                                 "--pty-file=p",
                                 "--parent-pid",
                                 "4242",
                                 "--idle-timeout",
                                 "0.25",
                                 "--verbose",
                                 "--no-echo",
                                 "--no-answer",
                                 "--bad-checksum",
                                 "5",
                                 "--skip-packet=7",
                                 "--wrong-model",
                                 "--wrong-sub",
                                 "--short-info",
                                 "--version-mismatch",
                                 "--version-15",
                                 "--write-result",
                                 "0A",
                                 "--hang-up-after",
                                 "12",
                                 "--corrupt-stored",
                                 "2b90"});
    EXPECT_EQ(o.imagePath, "a.kln");
    EXPECT_EQ(o.identity.version, 14);
    EXPECT_EQ(o.band2, false);
    EXPECT_EQ(o.band6, true);
    // A band not named on the command line stays unset rather than turning false.
    EXPECT_FALSE(o.band5.has_value());
    EXPECT_EQ(o.identity.model, 0x2508);
    EXPECT_EQ(o.identity.subCode, 0x00A1);
    EXPECT_EQ(o.identity.comment, "HELLO");
    EXPECT_EQ(o.identity.optionFlagsA, 0x14);
    EXPECT_EQ(o.identity.optionFlagsB, 0x03);
    EXPECT_EQ(o.saveReceivedPath, "r.kln");
    EXPECT_TRUE(o.realtime);
    EXPECT_EQ(o.ptyFile, "p");
    EXPECT_EQ(o.parentPid, 4242);
    EXPECT_EQ(o.idleTimeoutMs, 250);
    EXPECT_TRUE(o.verbose);
    EXPECT_TRUE(o.faults.noEcho && o.faults.noAnswer && o.faults.wrongModel &&
                o.faults.wrongSubCode && o.faults.shortInfo && o.faults.versionMismatch &&
                o.faults.version15);
    EXPECT_EQ(o.faults.badChecksumPacket, 5);
    EXPECT_EQ(o.faults.skipPacket, 7);
    EXPECT_EQ(o.faults.writeResult, 0x0A);
    EXPECT_EQ(o.faults.hangUpAfterPackets, 12);
    EXPECT_EQ(o.faults.corruptStoredByte, 0x2B90);
}

// Each list must fail with kUsageError. The refused values include a radio version of 16 or -1, a
// model that is not four hex digits, a 17-character comment, counts of zero, below zero or empty,
// an idle timeout with four decimals or none after the point, and a value given to the bare
// --realtime switch.
TEST(SimOptionsTest, RefusesBadArgumentsWithAReason) {
    const std::vector<std::vector<std::string>> bad = {
        {"--nonsense"},
        {"image.kln"},
        {"--image"},
        {"--image="},
        {"--radio-version", "16"},
        {"--radio-version", "-1"},
        {"--version", "1x"}, // the old spelling of --radio-version
        {"--band2", "yes"},
        {"--model", "250"},
        {"--model", "25071"},
        {"--model", "25G7"},
        {"--option-a", "100"},
        {"--comment", "SEVENTEEN CHARS!!"},
        {"--bad-checksum", "0"},
        {"--skip-packet", "-3"},
        {"--hang-up-after", ""},
        {"--write-result", "00"},
        {"--corrupt-stored", "2D40"}, // past the image
        {"--corrupt-stored", "12345"},
        {"--idle-timeout", "1.2345"},
        {"--idle-timeout", "1."},
        {"--idle-timeout", "-1"},
        {"--parent-pid", "0"},
        {"--realtime=1"},
    };
    for (const auto& args : bad) {
        SimOptions options;
        std::string error;
        EXPECT_EQ(SimOptions::Parse(args, options, error), SimOptions::kUsageError) << args[0];
        // The error must name the option: the first argument up to any '='. For "--realtime=1"
        // that is "--realtime", and for "image.kln" it is the word itself.
        EXPECT_NE(error.find(args[0].substr(0, args[0].find('='))), std::string::npos) << error;
    }
}

// --version alone is the program's version, as for the other two programs; with a value it is
// the older spelling of --radio-version, which scripts still use, taken with a note.
TEST(SimOptionsTest, VersionAloneIsTheProgramsVersionWithAValueTheRadios) {
    // --version alone sets showVersion and leaves the radio version at its default of 1, even when
    // other options follow it. With a value, given separately or after '=', it sets the radio
    // version and adds exactly one note. The --radio-version spelling adds none.
    const struct {
        std::vector<std::string> args;
        bool showVersion;
        int radioVersion;
        bool note;
    } cases[] = {
        {{"--version"}, true, 1, false},
        {{"--version", "--image", "a.kln"}, true, 1, false},
        {{"--radio-version", "3"}, false, 3, false},
        {{"--version", "3"}, false, 3, true},
        {{"--version=4"}, false, 4, true},
    };
    for (const auto& c : cases) {
        const SimOptions o = Parsed(c.args);
        EXPECT_EQ(o.showVersion, c.showVersion) << c.args.size();
        EXPECT_EQ(o.identity.version, c.radioVersion) << c.args.size();
        EXPECT_EQ(o.notes.size(), c.note ? 1u : 0u) << c.args.size();
    }
    // The help text must list the option under its current name, with its value placeholder.
    EXPECT_NE(SimOptions::HelpText().find("--radio-version N"), std::string::npos);
}

// By default the adapter is off, with a latency of 16 and a buffer of 62. --usb-adapter turns it
// on without changing either value.
TEST(SimOptionsTest, PlaysAUsbAdapterWithItsTimerAndBuffer) {
    const SimOptions plain = Parsed({});
    EXPECT_FALSE(plain.usbAdapter);
    EXPECT_EQ(plain.adapterLatencyMs, 16);
    EXPECT_EQ(plain.adapterBufferBytes, 62);
    EXPECT_TRUE(Parsed({"--usb-adapter"}).usbAdapter);
    // Either setting alone turns the adapter on.
    const SimOptions timer = Parsed({"--adapter-latency", "1"});
    EXPECT_TRUE(timer.usbAdapter);
    EXPECT_EQ(timer.adapterLatencyMs, 1);
    const SimOptions buffer = Parsed({"--adapter-buffer=4096"});
    EXPECT_TRUE(buffer.usbAdapter);
    EXPECT_EQ(buffer.adapterBufferBytes, 4096);

    // Latency 0 and 256 are refused, while 1 is taken above. Buffer 0 and 4097 are refused, while
    // 4096 is taken. A value given to the bare --usb-adapter switch is refused too, and the error
    // must name the option in the same way as in RefusesBadArgumentsWithAReason.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--adapter-latency", "0"},
             {"--adapter-latency", "256"},
             {"--adapter-buffer", "0"},
             {"--adapter-buffer", "4097"},
             {"--usb-adapter=1"},
         }) {
        SimOptions options;
        std::string error;
        EXPECT_EQ(SimOptions::Parse(args, options, error), SimOptions::kUsageError) << args[0];
        EXPECT_NE(error.find(args[0].substr(0, args[0].find('='))), std::string::npos) << error;
    }
}

} // namespace
