// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/Kln3FrameAssembler.h"
#include "support/RadioFrames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using RadioFrames::Concat;

// Feeds the stream in pieces whose sizes cycle through splits; returns every frame taken.
std::vector<ByteString> Assemble(Kln3FrameAssembler& assembler, const ByteString& stream,
                                 const std::vector<std::size_t>& splits) {
    std::vector<ByteString> frames;
    std::size_t at = 0;
    for (std::size_t i = 0; at < stream.size(); ++i) {
        const std::size_t size = std::min(splits[i % splits.size()], stream.size() - at);
        ByteString pending(stream.begin() + static_cast<std::ptrdiff_t>(at),
                           stream.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
        while (const auto frame = assembler.Take(pending)) {
            frames.push_back(*frame);
        }
        EXPECT_TRUE(pending.empty());
    }
    return frames;
}

TEST(Kln3FrameAssembler, FramesSurviveJunkAndAnySplit) {
    const ByteString first = RadioFrames::InfoAnswerFrame();
    const ByteString second{0xEF, 0xEE, 0xE6, 0x00};
    // Junk before the first FE (with a stray FD), between frames, and a lone FE that is
    // followed by the real preamble.
    const ByteString stream =
        Concat(Concat(Concat(Concat({0x00, 0xFD, 0x41}, RadioFrames::Wire(first)),
                             {0x13, 0xFD, 0x37, 0xFE}),
                      RadioFrames::Wire(second)),
               {0x99});
    const std::vector<std::vector<std::size_t>> splitPatterns = {
        {SIZE_MAX}, {1}, {2}, {3, 1, 7}, {5, 13}, {28}, {29, 2}};
    for (const auto& splits : splitPatterns) {
        Kln3FrameAssembler assembler;
        const auto frames = Assemble(assembler, stream, splits);
        ASSERT_EQ(frames.size(), 2u) << "first split " << splits[0];
        EXPECT_EQ(frames[0], first);
        EXPECT_EQ(frames[1], second);
    }
}

TEST(Kln3FrameAssembler, EmptyAndOverLongFramesAndClear) {
    Kln3FrameAssembler assembler;
    EXPECT_EQ(Assemble(assembler, {0xFE, 0xFE, 0xFD}, {SIZE_MAX}),
              std::vector<ByteString>{ByteString{}});

    ByteString longBody(300, 0x41);
    longBody[0] = 0x42;
    const auto frames = Assemble(assembler, RadioFrames::Wire(longBody), {7});
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], ByteString(Kln3FrameAssembler::kMaxBody, 0x41))
        << "keeps the last bytes only";

    // A frame cut off by Clear: its tail (up to the FD) must not become a frame.
    EXPECT_TRUE(Assemble(assembler, {0xFE, 0xFE, 0xEF, 0xEE}, {SIZE_MAX}).empty());
    assembler.Clear();
    const auto afterClear =
        Assemble(assembler, Concat({0xE1, 0x00, 0xFD}, RadioFrames::Wire({0xEF, 0xEE, 0xE6, 0x00})),
                 {SIZE_MAX});
    EXPECT_EQ(afterClear, std::vector<ByteString>{(ByteString{0xEF, 0xEE, 0xE6, 0x00})});
}

} // namespace
