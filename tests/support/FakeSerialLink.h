// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "clone/ISerialLink.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

// A serial line under the test's control. Every write is recorded; with echo on (the
// single-wire cable) the written bytes come back, followed by whatever the responder (a
// scripted radio) answers to that frame. Received bytes wait in the inbox until Deliver
// hands them to a reader in pieces of chosen sizes, or ReadAll takes up to readLimit of them
// (as a line delivers a stream over time).
class FakeSerialLink : public ISerialLink {
public:
    using Responder = std::function<ByteString(const ByteString& wireFrame)>;

    bool echo = true;
    bool refuseOpen = false;
    std::int32_t bytesFree = kTransmitBufferSize;
    std::size_t readLimit = SIZE_MAX;
    Responder responder;
    std::vector<ByteString> written;
    ByteString inbox;

    std::int16_t OpenPort(std::int16_t, std::int32_t) override { return Open(); }
    std::int16_t OpenDevice(const std::string&, std::int32_t) override { return Open(); }
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }

    void Write(const ByteString& bytes) override {
        written.push_back(bytes);
        if (echo) {
            Queue(bytes);
        }
        if (responder) {
            Queue(responder(bytes));
        }
    }
    std::int32_t BytesFreeToSend() const override { return bytesFree; }
    void DiscardOutput() override {}
    ByteString ReadAll() override {
        const std::size_t size = std::min(readLimit, inbox.size());
        const ByteString taken(inbox.begin(), inbox.begin() + static_cast<std::ptrdiff_t>(size));
        inbox.erase(inbox.begin(), inbox.begin() + static_cast<std::ptrdiff_t>(size));
        return taken;
    }

    bool errCannotOpen() const override { return cannotOpen_; }
    bool errOverflow() const override { return false; }
    void ClearErrors() override { cannotOpen_ = false; }

    void Queue(const ByteString& bytes) { inbox.insert(inbox.end(), bytes.begin(), bytes.end()); }

    // Feeds the inbox to reader in pieces whose sizes cycle through splits, including bytes
    // that arrive while delivering (echoes of frames the reader sends in reply).
    template <typename Reader>
    void Deliver(Reader& reader, const std::vector<std::size_t>& splits = {SIZE_MAX}) {
        for (std::size_t i = 0; !inbox.empty(); ++i) {
            const std::size_t size = std::min(splits[i % splits.size()], inbox.size());
            const ByteString piece(inbox.begin(),
                                   inbox.begin() + static_cast<std::ptrdiff_t>(size));
            inbox.erase(inbox.begin(), inbox.begin() + static_cast<std::ptrdiff_t>(size));
            reader.read(piece);
        }
    }

private:
    std::int16_t Open() {
        if (refuseOpen) {
            cannotOpen_ = true;
            return 1;
        }
        open_ = true;
        return 0;
    }

    bool open_ = true;
    bool cannotOpen_ = false;
};
