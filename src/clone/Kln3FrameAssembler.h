// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ByteString.h"

#include <cstddef>
#include <optional>

// Collects answer frames from received bytes that arrive in arbitrary pieces. Bytes outside a
// frame (before its first FE, after its FD up to the next FE) are dropped; every FE restarts
// the frame, so the second preamble byte leaves an empty body. The body is bounded: an
// over-long frame keeps only its last kMaxBody bytes (and then fails any validation).
class Kln3FrameAssembler {
public:
    static constexpr std::size_t kMaxBody = 256;

    // Consumes bytes from the front of pending until a frame is complete, which is returned
    // without preamble and terminator; pending then holds the bytes after the FD. Returns
    // nothing when pending ran out first (a partial frame is kept for the next call).
    std::optional<ByteString> Take(ByteString& pending);

    // Whether a frame has started (an FE came) and not yet ended; Body holds what came after
    // its last FE so far.
    bool InFrame() const { return !hunting_; }
    const ByteString& Body() const { return body_; }

    // Forget any partial frame and drop bytes until the next frame start.
    void Clear();

private:
    void AppendToBody(const ByteString& bytes, std::size_t count);

    ByteString body_;
    bool hunting_ = true;
};
