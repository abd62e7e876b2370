// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimRadio.h"
#include "SimCable.h"
#include "SimTestFrames.h"
#include "clone/Kln3Frame.h"
#include "clone/clsZazKln3Drv.h"
#include "sim/SimImageFile.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace SimTestFrames;
using Driver = clsZazKln3Drv;

// 362 × 32 = 11584 = 0x2D40, which is the size of the coverage table below and one past the last
// address 0x2D3F in the write address list.
constexpr std::int32_t kPackets = 362; // 11584 bytes in packets of 32

// Every radio here starts from the factory image built with default simulator options.
clsZazEeprom Factory() {
    return SimImageFile::FactoryImage(SimOptions{});
}

// Copies the characters without a terminating zero.
ByteString Text(const std::string& text) {
    return ByteString(text.begin(), text.end());
}

// ---------------------------------------------------------------------------------------------
// The model-information answer and the cable's echo, byte for byte.

struct InfoCase {
    // Used as the test-name suffix and by PrintTo.
    const char* name;
    // A plain function pointer, so the captureless lambdas in the case list convert to it.
    void (*setFaults)(SimFaults&);
    ByteString expected; // from the address pair on
};

// Lets gtest print a failing case by its name instead of as raw bytes.
void PrintTo(const InfoCase& c, std::ostream* os) {
    *os << c.name;
}

// Builds EF EE E1, then model m1 m2 and sub code s1 s2, the 16-character comment, the version and
// option flags 0x10 and 0x03 to match the identity below. With full false, the last byte (option
// flags B) is dropped, which gives the short answer.
ByteString InfoFrame(std::uint8_t m1, std::uint8_t m2, std::uint8_t s1, std::uint8_t s2,
                     std::uint8_t version, bool full = true) {
    ByteString frame{0xEF, 0xEE, 0xE1, m1, m2, s1, s2};
    frame = Concat(frame, Text("TESTRIG 16 CHARS"));
    frame = Concat(frame, {version, 0x10, 0x03});
    if (!full) {
        frame.pop_back();
    }
    return frame;
}

class SimInfoTest : public ::testing::TestWithParam<InfoCase> {};

TEST_P(SimInfoTest, AnswersInformationRequestBehindTheEcho) {
    SimIdentity identity;
    // The comment is exactly 16 characters, so the answer carries no padding.
    identity.comment = "TESTRIG 16 CHARS";
    identity.version = 4;
    identity.optionFlagsA = 0x10;
    identity.optionFlagsB = 0x03;
    SimFaults faults;
    GetParam().setFaults(faults);
    SimRadio radio(identity, faults, Factory());

    // Receive returns everything the radio side puts on the line for these bytes: the echo first,
    // then any answer.
    const ByteString out = radio.Receive(InfoRequest());

    // RadioWireFrame takes the frame without its address pair, so the first two bytes of the
    // expected frame are cut off before it is wrapped for the line.
    EXPECT_EQ(out, Concat(InfoRequest(),
                          Kln3Frame::RadioWireFrame(ByteString(GetParam().expected.begin() + 2,
                                                               GetParam().expected.end()))));
    // InfoAnswerFrame gives the same answer unwrapped, from the address pair on.
    EXPECT_EQ(radio.InfoAnswerFrame(), GetParam().expected);
}

// Each fault changes one thing against Healthy: WrongModel 07 becomes 08, WrongSubCode 01 becomes
// 02, Short loses the last byte, VersionMismatch reports 5 for 4, and Version15 reports 15.
INSTANTIATE_TEST_SUITE_P(
    Faults, SimInfoTest,
    ::testing::Values(InfoCase{"Healthy", [](SimFaults&) {}, InfoFrame(0x25, 0x07, 0x00, 0x01, 4)},
                      InfoCase{"WrongModel", [](SimFaults& f) { f.wrongModel = true; },
                               InfoFrame(0x25, 0x08, 0x00, 0x01, 4)},
                      InfoCase{"WrongSubCode", [](SimFaults& f) { f.wrongSubCode = true; },
                               InfoFrame(0x25, 0x07, 0x00, 0x02, 4)},
                      InfoCase{"Short", [](SimFaults& f) { f.shortInfo = true; },
                               InfoFrame(0x25, 0x07, 0x00, 0x01, 4, false)},
                      InfoCase{"VersionMismatch", [](SimFaults& f) { f.versionMismatch = true; },
                               InfoFrame(0x25, 0x07, 0x00, 0x01, 5)},
                      InfoCase{"Version15", [](SimFaults& f) { f.version15 = true; },
                               InfoFrame(0x25, 0x07, 0x00, 0x01, 15)}),
    [](const auto& info) { return std::string(info.param.name); });

// Asked with the value the fault would report, each function must still give another value: 0x2508
// gives 0x2507 and 0x0002 gives 0x0001. Every version from 0 to 15 is checked the same way.
TEST(SimFaultsTest, ReportedValuesAlwaysDifferWhenAsked) {
    SimFaults faults;
    faults.wrongModel = faults.wrongSubCode = faults.versionMismatch = true;
    EXPECT_EQ(faults.ReportedModel(0x2508), 0x2507);
    EXPECT_EQ(faults.ReportedSubCode(0x0002), 0x0001);
    for (std::uint8_t version = 0; version <= 15; ++version) {
        const std::uint8_t reported = faults.ReportedVersion(version);
        EXPECT_NE(reported, version);
        EXPECT_LT(reported, 15) << "a mismatch must not read as 'no version'";
    }
}

TEST(SimRadioEchoTest, EchoesEveryByteAndAnswersAfterTheTerminator) {
    SimRadio radio(SimIdentity{}, SimFaults{}, Factory());
    // The FD here ends a junk frame, which is echoed but never answered.
    const ByteString before{0x00, 0x41, 0xFD, 0x13};
    const ByteString after{0x55, 0xFE}; // a new frame begins, unfinished
    const ByteString answer = radio.InfoAnswerFrame();
    const ByteString info = Kln3Frame::RadioWireFrame(ByteString(answer.begin() + 2, answer.end()));

    const ByteString out = radio.Receive(Concat(Concat(before, InfoRequest()), after));

    // The answer goes out right behind the request's terminator, before the following bytes are
    // echoed. The unfinished frame in after is only echoed.
    EXPECT_EQ(out, Concat(Concat(Concat(before, InfoRequest()), info), after));
}

// The radio keeps a partly received frame between Receive calls, so feeding one byte at a time
// must give the same bytes as one call. The read request makes the whole packet stream part of
// this comparison.
TEST(SimRadioEchoTest, ByteByByteGivesTheSameOutputAsOneChunk) {
    const ByteString input = Concat(Concat(InfoRequest(), ReadRequest()), InfoRequest());
    SimRadio whole(SimIdentity{}, SimFaults{}, Factory());
    SimRadio pieces(SimIdentity{}, SimFaults{}, Factory());

    ByteString piecewise;
    for (const std::uint8_t b : input) {
        piecewise = Concat(piecewise, pieces.Receive({b}));
    }
    EXPECT_EQ(piecewise, whole.Receive(input));
}

TEST(SimRadioEchoTest, WithoutEchoOnlyTheAnswerComesBack) {
    SimFaults faults;
    faults.noEcho = true;
    SimRadio radio(SimIdentity{}, faults, Factory());
    // With noEcho, neither the stray 0x33 nor the request comes back: the output starts with the
    // answer's FE and holds exactly that one frame.
    const ByteString out = radio.Receive(Concat({0x33}, InfoRequest()));
    ASSERT_EQ(SplitFrames(out).size(), 1u);
    EXPECT_EQ(SplitFrames(out)[0], radio.InfoAnswerFrame());
    EXPECT_EQ(out.front(), 0xFE);
}

TEST(SimRadioEchoTest, IgnoresFramesNotAddressedToTheRadio) {
    SimRadio radio(SimIdentity{}, SimFaults{}, Factory());
    // The radio's own address pair, a frame too short to carry a command, and an E2 / E3 /
    // E8 of another model or sub code: echoed, never answered.
    const std::vector<ByteString> ignored = {
        Kln3Frame::RadioWireFrame({0xE0, 0x25, 0x07, 0x00, 0x00}),
        {0xFE, 0xFE, 0xEE, 0xEF, 0xFD},
        Request({0xE2, 0x25, 0x08, 0x00, 0x01}),
        Request({0xE2, 0x25, 0x07, 0x00, 0x02}),
        Request({0xE2, 0x25, 0x07}),
        Request({0xE3, 0x25, 0x08, 0x00, 0x01}),
        Request({0xE8, 0x25, 0x07, 0x00, 0x01, 0x44, 0x61}),
    };
    for (const ByteString& frame : ignored) {
        // Each frame comes back unchanged, meaning it was echoed and nothing was answered.
        EXPECT_EQ(radio.Receive(frame), frame);
    }
    EXPECT_EQ(radio.Receive(EndOfData()), EndOfData()) << "E3 of another model started a write";
    // The E8 of the wrong model and sub code did not switch on service mode either.
    EXPECT_FALSE(radio.serviceMode());
}

// ---------------------------------------------------------------------------------------------
// The read stream.

TEST(SimReadStreamTest, StreamsTheWholeImageInAscendingPacketsThenEnd) {
    // A patterned image lets the packet contents be compared with something other than the factory
    // bytes.
    const clsZazEeprom image = PatternImage(Factory(), 1);
    SimRadio radio(SimIdentity{}, SimFaults{}, image);

    // A single read request produces the whole stream in one Receive call.
    const std::vector<ByteString> frames = RadioFrames(radio.Receive(ReadRequest()));

    // 362 data packets followed by one end frame.
    ASSERT_EQ(frames.size(), kPackets + 1u);
    for (std::int32_t n = 0; n < kPackets; ++n) {
        const auto packet = Kln3Frame::DecodeDataPacket(frames[static_cast<std::size_t>(n)]);
        ASSERT_TRUE(packet) << "packet " << n;
        // Packets must come back in ascending order with no gaps: packet n starts at n × 32.
        EXPECT_EQ(packet->address, n * 32);
        EXPECT_EQ(packet->data, image.ReadBlock(n * 32, 32));
    }
    EXPECT_EQ(frames.back(), Concat({0xEF, 0xEE}, Kln3Frame::EndFrameData()));
}

struct StreamFaultCase {
    // Used as the test-name suffix and by PrintTo.
    const char* name;
    void (*setFaults)(SimFaults&);
    std::size_t frames;          // radio frames in the stream, E5 included
    std::int32_t brokenPacket;   // 1-based index of the one packet that fails to decode; 0 none
    std::int32_t missingAddress; // an address no packet carries; -1 none
    bool endsWithE5;
};

void PrintTo(const StreamFaultCase& c, std::ostream* os) {
    *os << c.name;
}

class SimReadFaultTest : public ::testing::TestWithParam<StreamFaultCase> {};

TEST_P(SimReadFaultTest, StreamShowsExactlyTheFault) {
    const StreamFaultCase& c = GetParam();
    SimFaults faults;
    c.setFaults(faults);
    SimRadio radio(SimIdentity{}, faults, Factory());

    const std::vector<ByteString> frames = RadioFrames(radio.Receive(ReadRequest()));

    ASSERT_EQ(frames.size(), c.frames);
    // One flag for each of the 0x2D40 image bytes, set when a packet that decodes carries it.
    std::vector<bool> covered(0x2D40, false);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Byte 2 is the command after the address pair; the end frame and any other non-data frame
        // are not decoded.
        if (frames[i][2] != Kln3Frame::kCmdData) {
            continue;
        }
        const auto packet = Kln3Frame::DecodeDataPacket(frames[i]);
        // i is 0-based while brokenPacket is 1-based. With brokenPacket 0, every data packet must
        // decode.
        EXPECT_EQ(!packet, static_cast<std::int32_t>(i + 1) == c.brokenPacket) << "frame " << i;
        if (packet) {
            for (std::size_t k = 0; k < packet->data.size(); ++k) {
                covered[static_cast<std::size_t>(packet->address) + k] = true;
            }
        }
    }
    if (c.missingAddress >= 0) {
        EXPECT_FALSE(covered[static_cast<std::size_t>(c.missingAddress)]);
    }
    EXPECT_EQ(frames.back()[2] == Kln3Frame::kCmdEnd, c.endsWithE5);
}

// BadChecksum5 keeps all frames, but packet 5 (address 4 × 32 = 128) fails to decode. SkipPacket7
// drops addresses 192 to 223, and 223 is checked. HangUpAfter10 stops after addresses 0 to 319,
// without E5. HangUpAfterLast sends all 362 packets, but no end frame.
INSTANTIATE_TEST_SUITE_P(
    Faults, SimReadFaultTest,
    ::testing::Values(
        StreamFaultCase{"BadChecksum5", [](SimFaults& f) { f.badChecksumPacket = 5; }, kPackets + 1,
                        5, 4 * 32, true},
        StreamFaultCase{"SkipPacket7", [](SimFaults& f) { f.skipPacket = 7; }, kPackets, 0,
                        6 * 32 + 31, true},
        StreamFaultCase{"SkipLastPacket", [](SimFaults& f) { f.skipPacket = kPackets; }, kPackets,
                        0, 0x2D3F, true},
        StreamFaultCase{"HangUpAfter10", [](SimFaults& f) { f.hangUpAfterPackets = 10; }, 10, 0,
                        10 * 32, false},
        StreamFaultCase{"HangUpAfterLast", [](SimFaults& f) { f.hangUpAfterPackets = kPackets; },
                        kPackets, 0, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimReadStreamTest, AfterHangingUpOnlyTheCableEchoes) {
    SimFaults faults;
    faults.hangUpAfterPackets = 3;
    SimRadio radio(SimIdentity{}, faults, Factory());
    (void)radio.Receive(ReadRequest());
    EXPECT_TRUE(radio.hungUp());
    // Once hung up, even an information request gets only the cable's echo.
    EXPECT_EQ(radio.Receive(InfoRequest()), InfoRequest());
}

TEST(SimReadStreamTest, NoAnswerMeansEchoOnly) {
    SimFaults faults;
    faults.noAnswer = true;
    SimRadio radio(SimIdentity{}, faults, Factory());
    // With noAnswer, none of the four requests gets anything but its echo.
    for (const ByteString& frame : {InfoRequest(), ReadRequest(), WriteRequest(), EndOfData()}) {
        EXPECT_EQ(radio.Receive(frame), frame);
    }
}

// ---------------------------------------------------------------------------------------------
// Writes straight into the radio.

class SimWriteTest : public ::testing::Test {
protected:
    // original is the image each radio starts with and sent is the one written to it. handed
    // records every image passed to the write handler, and keep is what the handler returns.
    clsZazEeprom original = Factory();
    clsZazEeprom sent = PatternImage(original, 2);
    SimFaults faults;
    std::vector<clsZazEeprom> handed;
    bool keep = true;

    std::unique_ptr<SimRadio> MakeRadio() {
        auto radio = std::make_unique<SimRadio>(SimIdentity{}, faults, original);
        // The handler sees the image only when a write is complete and valid. Its return value
        // decides whether the radio keeps the image and acknowledges the write.
        radio->setWriteHandler([this](const clsZazEeprom& image) {
            handed.push_back(image);
            return keep;
        });
        return radio;
    }

    // Sends the frames and returns the radio's frames in answer (echo dropped).
    static std::vector<ByteString> Send(SimRadio& radio, const std::vector<ByteString>& frames) {
        ByteString out;
        for (const ByteString& frame : frames) {
            out = Concat(out, radio.Receive(frame));
        }
        return RadioFrames(out);
    }

    // A write result frame E6 with its code, where 00 means the write was accepted.
    static ByteString Result(std::uint8_t code) { return {0xEF, 0xEE, 0xE6, code}; }
};

TEST_F(SimWriteTest, CompleteWriteIsAcknowledgedKeptAndServed) {
    auto radio = MakeRadio();
    // One complete write gives exactly one E6 00; the handler is called once with the sent image,
    // and the radio serves that image from then on.
    EXPECT_EQ(Send(*radio, WriteFrames(sent)), std::vector<ByteString>{Result(0x00)});
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_TRUE(handed[0].IsSameAs(sent));
    EXPECT_TRUE(radio->image().IsSameAs(sent));
    EXPECT_EQ(radio->writesAccepted(), 1);
}

TEST_F(SimWriteTest, DamagedOrIncompleteWritesAreRefusedAndChangeNothing) {
    struct Case {
        const char* name;
        void (*damage)(std::vector<ByteString>&);
    };
    const Case cases[] = {
        {"packet missing", [](std::vector<ByteString>& f) { f.erase(f.begin() + 100); }},
        {"bad checksum", [](std::vector<ByteString>& f) { f[10][f[10].size() - 2] ^= 0x01; }},
        {"packet beyond the image",
         [](std::vector<ByteString>& f) {
             // A packet at 0x2D30 with 32 bytes reaches 0x2D4F, past the image's last address
             // 0x2D3F. It goes in just before the end frame.
             f.insert(f.end() - 1, Packet(0x2D30, ByteString(32, 0x00)));
         }},
        {"malformed end",
         [](std::vector<ByteString>& f) { f.back() = Request(Concat({0xE5}, Text("Velk Inc!"))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // handed is a fixture field shared by all cases, so it is cleared and a fresh radio is
        // made each time.
        handed.clear();
        auto radio = MakeRadio();
        std::vector<ByteString> frames = WriteFrames(sent);
        c.damage(frames);
        // Every kind of damage gives one E6 01, never calls the handler and leaves the original
        // image in place.
        EXPECT_EQ(Send(*radio, frames), std::vector<ByteString>{Result(0x01)});
        EXPECT_TRUE(handed.empty());
        EXPECT_TRUE(radio->image().IsSameAs(original));
    }
}

TEST_F(SimWriteTest, ImageThatCannotBeKeptIsReportedAsFailed) {
    // A handler that returns false turns a complete write into E6 01, and the radio keeps its old
    // image.
    keep = false;
    auto radio = MakeRadio();
    EXPECT_EQ(Send(*radio, WriteFrames(sent)), std::vector<ByteString>{Result(0x01)});
    EXPECT_TRUE(radio->image().IsSameAs(original));
}

TEST_F(SimWriteTest, RequestedResultCodeRefusesTheWrite) {
    // The requested code is sent instead of 00, and the write is refused before the handler would
    // see it.
    faults.writeResult = 0x42;
    auto radio = MakeRadio();
    EXPECT_EQ(Send(*radio, WriteFrames(sent)), std::vector<ByteString>{Result(0x42)});
    EXPECT_TRUE(handed.empty());
    EXPECT_TRUE(radio->image().IsSameAs(original));
}

TEST_F(SimWriteTest, PacketsOutsideAWriteAreIgnored) {
    auto radio = MakeRadio();
    std::vector<ByteString> frames = WriteFrames(sent);
    // Without the E3 that opens a write, the packets and end frame draw no answer and change
    // nothing.
    frames.erase(frames.begin()); // no E3
    EXPECT_TRUE(Send(*radio, frames).empty());
    EXPECT_TRUE(radio->image().IsSameAs(original));
}

TEST(SimServiceTest, ServiceModeNeedsTheExactToken) {
    SimRadio radio(SimIdentity{}, SimFaults{}, Factory());
    ByteString wrongToken = ServiceRequest();
    // Changing the byte just before the frame's last byte gives a token that is echoed but does
    // not switch on service mode.
    wrongToken[wrongToken.size() - 2] = 0x21;
    EXPECT_EQ(radio.Receive(wrongToken), wrongToken);
    EXPECT_FALSE(radio.serviceMode());

    // The exact token switches on service mode, but the answer is still only the echo.
    EXPECT_EQ(radio.Receive(ServiceRequest()), ServiceRequest()) << "E8 is not answered";
    EXPECT_TRUE(radio.serviceMode());
}

// ---------------------------------------------------------------------------------------------
// The program's own frame driver against the simulator: every fault shows as the driver's code.

enum class Op { Info, Read, Write };

struct DriverCase {
    const char* name;
    void (*setFaults)(SimFaults&);
    Op op;
    // The driver's expected lastError, where 0 means success and the result is checked instead.
    std::int16_t driverError;
};

void PrintTo(const DriverCase& c, std::ostream* os) {
    *os << c.name;
}

class SimDriverTest : public ::testing::TestWithParam<DriverCase> {
protected:
    // The fake clock starts at 1000, and each tick in RunToEnd moves it 50 further.
    FakeClock clock{1000};
    // served and toWrite come from different pattern arguments; received is filled by reads.
    clsZazEeprom served = PatternImage(Factory(), 3);
    clsZazEeprom received;
    clsZazEeprom toWrite = PatternImage(Factory(), 4);

    // Runs one driver transaction to its end, with time passing in 50 ms ticks.
    static void RunToEnd(Driver& driver, SimCable& cable, FakeClock& clock) {
        // The first Pump carries the request to the radio and back before any time passes. The
        // loop stops when the driver finishes or after 1000 ticks (50 s of fake time), so a stuck
        // driver cannot hold the test.
        cable.Pump(driver);
        for (int tick = 0; driver.Running() && tick < 1000; ++tick) {
            clock.Advance(50);
            driver.task();
            cable.Pump(driver);
        }
    }

    static void Start(Driver& driver, Op op, clsZazEeprom& readInto, clsZazEeprom& writeFrom) {
        // Reset clears what an earlier transaction left in the driver before the mode is set.
        driver.Reset();
        switch (op) {
        case Op::Info:
            driver.setworkMode(Driver::kModeInfo);
            ASSERT_EQ(driver.Send({0xE0, 0x25, 0x07, 0x00, 0x00}), 0);
            break;
        case Op::Read:
            driver.setworkMode(Driver::kModeRead);
            driver.setmyEep(readInto);
            // The block check list is cleared before reading, so the read starts with no block
            // already marked.
            driver.ChkBlock_Clear();
            ASSERT_EQ(driver.Send({0xE2, 0x25, 0x07, 0x00, 0x01}), 0);
            break;
        case Op::Write:
            driver.setworkMode(Driver::kModeWritePackets);
            driver.setmyEep(writeFrom);
            // Writes use 32-byte packets over the full range 0000 to 2D3F, the same layout the
            // radio streams.
            driver.setsizDataOfPacket(32);
            driver.setcloneWriteAdrList("0000-2D3F,");
            ASSERT_EQ(driver.Send({0xE3, 0x25, 0x07, 0x00, 0x01}), 0);
            break;
        }
    }
};

TEST_P(SimDriverTest, DriverSeesTheFault) {
    const DriverCase& c = GetParam();
    SimFaults faults;
    c.setFaults(faults);
    SimRadio radio(SimIdentity{}, faults, served);
    SimCable cable(radio);
    Driver driver(cable, clock);

    Start(driver, c.op, received, toWrite);
    RunToEnd(driver, cable, clock);

    // The driver must have finished within the tick limit.
    ASSERT_FALSE(driver.Running());
    EXPECT_EQ(driver.lastError(), c.driverError);
    // When an error is expected, the error code alone is the result, and no contents are compared.
    if (c.driverError != 0) {
        return;
    }
    switch (c.op) {
    case Op::Info:
        EXPECT_EQ(driver.ansInfo(), radio.InfoAnswerFrame());
        break;
    case Op::Read:
        EXPECT_TRUE(received.IsSameAs(served));
        break;
    case Op::Write:
        EXPECT_TRUE(radio.image().IsSameAs(toWrite));
        break;
    }
}

// Each fault maps to one driver code. Hanging up after 10 packets shows as no answer in both read
// and write.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimDriverTest,
    ::testing::Values(DriverCase{"InfoHealthy", [](SimFaults&) {}, Op::Info, 0},
                      DriverCase{"ReadHealthy", [](SimFaults&) {}, Op::Read, 0},
                      DriverCase{"WriteHealthy", [](SimFaults&) {}, Op::Write, 0},
                      DriverCase{"NoEcho", [](SimFaults& f) { f.noEcho = true; }, Op::Info,
                                 Driver::kErrNoEcho},
                      DriverCase{"NoAnswerInfo", [](SimFaults& f) { f.noAnswer = true; }, Op::Info,
                                 Driver::kErrNoAnswer},
                      DriverCase{"NoAnswerRead", [](SimFaults& f) { f.noAnswer = true; }, Op::Read,
                                 Driver::kErrNoAnswer},
                      DriverCase{"BadChecksum", [](SimFaults& f) { f.badChecksumPacket = 5; },
                                 Op::Read, Driver::kErrIllegalData},
                      DriverCase{"SkipPacket", [](SimFaults& f) { f.skipPacket = 7; }, Op::Read,
                                 Driver::kErrNotEnoughData},
                      DriverCase{"WriteResult", [](SimFaults& f) { f.writeResult = 3; }, Op::Write,
                                 Driver::kErrWriteRefused},
                      DriverCase{"HangUpRead", [](SimFaults& f) { f.hangUpAfterPackets = 10; },
                                 Op::Read, Driver::kErrNoAnswer},
                      DriverCase{"HangUpWrite", [](SimFaults& f) { f.hangUpAfterPackets = 10; },
                                 Op::Write, Driver::kErrNoAnswer}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimDriverRoundTripTest, WhatTheDriverWroteIsWhatItReadsBack) {
    FakeClock clock{1000};
    SimRadio radio(SimIdentity{}, SimFaults{}, Factory());
    SimCable cable(radio);
    Driver driver(cable, clock);
    clsZazEeprom written = PatternImage(Factory(), 5);
    clsZazEeprom readBack;

    driver.setworkMode(Driver::kModeWritePackets);
    driver.setmyEep(written);
    driver.setsizDataOfPacket(32);
    driver.setcloneWriteAdrList("0000-2D3F,");
    // No clock is advanced in this test: one Pump after Send carries the whole write to its end.
    ASSERT_EQ(driver.Send({0xE3, 0x25, 0x07, 0x00, 0x01}), 0);
    cable.Pump(driver);
    ASSERT_FALSE(driver.Running());
    ASSERT_EQ(driver.lastError(), 0);

    // The same radio kept the written image, so reading it back through the same driver must give
    // exactly that image.
    driver.setworkMode(Driver::kModeRead);
    driver.setmyEep(readBack);
    driver.ChkBlock_Clear();
    ASSERT_EQ(driver.Send({0xE2, 0x25, 0x07, 0x00, 0x01}), 0);
    cable.Pump(driver);
    ASSERT_FALSE(driver.Running());
    EXPECT_EQ(driver.lastError(), 0);
    EXPECT_TRUE(readBack.IsSameAs(written));
}

} // namespace
