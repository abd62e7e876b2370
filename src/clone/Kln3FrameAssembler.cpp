// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/Kln3FrameAssembler.h"

#include "clone/Kln3Frame.h"

#include <algorithm>

std::optional<ByteString> Kln3FrameAssembler::Take(ByteString& pending) {
    while (!pending.empty()) {
        // When a byte is absent, find returns the end position, so start < end holds only when an
        // FE comes before any FD.
        const auto start = std::find(pending.begin(), pending.end(), Kln3Frame::kPreamble);
        const auto end = std::find(pending.begin(), pending.end(), Kln3Frame::kTerminator);
        // This also makes the second FE of the preamble restart an empty body.
        if (start < end) {
            // A frame (re)starts after this FE.
            pending.erase(pending.begin(), start + 1);
            body_.clear();
            hunting_ = false;
        } else if (hunting_) {
            // Outside a frame: skip to the next FE (or drop everything).
            pending.erase(pending.begin(), start);
        } else if (end == pending.end()) {
            // Inside a frame with no FE and no FD left, all of pending joins the body and the loop
            // ends.
            AppendToBody(pending, pending.size());
            pending.clear();
        } else {
            // An FD before any FE closes the frame: the body takes the bytes before the FD, the FD
            // is dropped, and hunting resumes until the next FE.
            AppendToBody(pending, static_cast<std::size_t>(end - pending.begin()));
            pending.erase(pending.begin(), end + 1);
            ByteString frame;
            frame.swap(body_);
            hunting_ = true;
            return frame;
        }
    }
    return std::nullopt;
}

void Kln3FrameAssembler::Clear() {
    body_.clear();
    hunting_ = true;
}

void Kln3FrameAssembler::AppendToBody(const ByteString& bytes, std::size_t count) {
    body_.insert(body_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
    // Keeping only the last kMaxBody bytes stops a stream without any FD from growing the body
    // without bound.
    if (body_.size() > kMaxBody) {
        body_.erase(body_.begin(), body_.end() - static_cast<std::ptrdiff_t>(kMaxBody));
    }
}
