// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>

// The desktop's RealtimeKit service, which makes a thread of an ordinary user's process
// real-time (round-robin, with reset on fork) when the process limits the CPU time a
// real-time thread may take (RLIMIT_RTTIME, hard limit at most RTTimeUSecMax). Every answer
// is empty or false when the service is not there or refuses.
class IRealtimeKit {
public:
    virtual ~IRealtimeKit() = default;

    virtual std::optional<std::int32_t> MaxRealtimePriority() = 0;
    // In microseconds.
    virtual std::optional<std::int64_t> RTTimeUSecMax() = 0;
    [[nodiscard]] virtual bool MakeThreadRealtime(std::uint64_t threadId,
                                                  std::uint32_t priority) = 0;
};
