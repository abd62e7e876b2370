// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimOptions.h"

#include "base/MemoryMap.h"
#include "base/ShownText.h"

#include <charconv>
#include <functional>
#include <limits>
#include <string_view>

namespace {

using Setter = std::function<bool(std::string_view value, SimOptions& options)>;

// One row of the option table; set gets the value (empty for a switch) and returns false when it
// is not acceptable, which Parse reports as a bad value.
struct OptionSpec {
    std::string_view name;
    std::string_view valueName; // empty for a switch without a value
    std::string_view help;
    Setter set;
};

// The options from here on make the radio misbehave.
constexpr std::string_view kFirstFault = "--no-echo";
constexpr std::string_view kRadioVersion = "--radio-version";
// Alone, the program's version; with a value, the old spelling of --radio-version, which
// scripts still use.
constexpr std::string_view kVersion = "--version";

// The highest value --radio-version accepts; 15 stands for no version known.
constexpr std::int32_t kMaxVersion = 15;
constexpr std::int32_t kMinPaceBaud = 300;
constexpr std::int32_t kMaxPaceBaud = 4'000'000;
constexpr std::int32_t kMaxPacketNumber = 1'000'000;
constexpr std::int32_t kMaxAdapterLatencyMs = 255; // the common chips' range: 1-255 ms
constexpr std::int32_t kMaxAdapterBuffer = 4096;
// Whole seconds are capped at one day, so even 86400.999 gives 86,400,999 ms, which still fits in
// an int32.
constexpr std::int32_t kMaxIdleSeconds = 24 * 60 * 60;
constexpr std::int32_t kMillisPerSecond = 1000;

// The whole text must be a decimal number within [min, max]; trailing characters, a leading '+' or
// space, overflow and empty text all fail, and out is written only on success, so a caller's
// default survives a bad value.
bool ParseDecimal(std::string_view text, std::int32_t min, std::int32_t max, std::int32_t& out) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < min ||
        value > max) {
        return false;
    }
    out = value;
    return true;
}

// The length is checked in characters before parsing, so leading zeros count as digits ("0001" is
// four) and a "0x" prefix fails because parsing stops at the 'x'.
bool ParseHex(std::string_view text, std::size_t minDigits, std::size_t maxDigits,
              std::uint32_t& out) {
    if (text.size() < minDigits || text.size() > maxDigits) {
        return false;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return false;
    }
    out = value;
    return true;
}

// Exactly four hex digits: "2507" is accepted, "257" and "02507" are not.
bool ParseCode(std::string_view text, std::uint16_t& out) {
    std::uint32_t value = 0;
    if (!ParseHex(text, 4, 4, value)) {
        return false;
    }
    out = static_cast<std::uint16_t>(value);
    return true;
}

// One or two hex digits: "4" and "04" both give 0x04.
bool ParseByte(std::string_view text, std::uint8_t& out) {
    std::uint32_t value = 0;
    if (!ParseHex(text, 1, 2, value)) {
        return false;
    }
    out = static_cast<std::uint8_t>(value);
    return true;
}

// Anything other than 1, on, 0 or off leaves out unchanged and fails.
bool ParseSwitch(std::string_view text, std::optional<bool>& out) {
    if (text == "1" || text == "on") {
        out = true;
        return true;
    }
    if (text == "0" || text == "off") {
        out = false;
        return true;
    }
    return false;
}

// Seconds with up to three decimals, e.g. "30" or "0.5".
bool ParseSeconds(std::string_view text, std::int32_t& outMs) {
    // Example: "0.5" splits into "0" and "5", the fraction is padded to "500", giving 0 * 1000 +
    // 500 = 500 ms; "30" has no dot, so the whole text is the seconds, 30000 ms. ".5", "1." and
    // "1.2345" fail.
    const std::size_t dot = text.find('.');
    std::int32_t seconds = 0;
    if (!ParseDecimal(text.substr(0, dot), 0, kMaxIdleSeconds, seconds)) {
        return false;
    }
    std::int32_t millis = 0;
    if (dot != std::string_view::npos) {
        std::string fraction(text.substr(dot + 1));
        if (fraction.empty() || fraction.size() > 3) {
            return false;
        }
        // Padding on the right turns tenths and hundredths into thousandths: ".25" becomes 250 ms,
        // not 25.
        fraction.resize(3, '0');
        if (!ParseDecimal(fraction, 0, kMillisPerSecond - 1, millis)) {
            return false;
        }
    }
    outMs = seconds * kMillisPerSecond + millis;
    return true;
}

bool ParsePacketNumber(std::string_view text, std::int32_t& out) {
    return ParseDecimal(text, 1, kMaxPacketNumber, out);
}

// Setters for switches without a value: the assignment yields true, so they never fail.
Setter Flag(bool SimOptions::*member) {
    return [member](std::string_view, SimOptions& o) { return (o.*member) = true; };
}

Setter FaultFlag(bool SimFaults::*member) {
    return [member](std::string_view, SimOptions& o) { return (o.faults.*member) = true; };
}

// The value is stored even when empty, but an empty one is reported as bad, so "--image=" is a
// usage error.
Setter Text(std::string SimOptions::*member) {
    return [member](std::string_view v, SimOptions& o) {
        o.*member = std::string(v);
        return !v.empty();
    };
}

Setter BandSwitch(std::optional<bool> SimOptions::*member) {
    return [member](std::string_view v, SimOptions& o) { return ParseSwitch(v, o.*member); };
}

// Packet numbers run from 1, so 0, the value that turns these faults off, cannot be given on the
// command line.
Setter PacketNumber(std::int32_t SimFaults::*member) {
    return [member](std::string_view v, SimOptions& o) {
        return ParsePacketNumber(v, o.faults.*member);
    };
}

// Built once on first use. The order is also the --help order, and HelpText puts the faults
// heading before --no-echo, so every fault option must stay after it.
const std::vector<OptionSpec>& Options() {
    static const std::vector<OptionSpec> options = {
        {"--image", "FILE.kln", "serve the image of this clone data file",
         Text(&SimOptions::imagePath)},
        {kRadioVersion, "N",
         "radio version 0-15 (15 = none); without --image its factory image (default 1)",
         [](std::string_view v, SimOptions& o) {
             std::int32_t version = 0;
             const bool ok = ParseDecimal(v, 0, kMaxVersion, version);
             // On a bad value ParseDecimal leaves version at 0 and that 0 is stored, but ok is
             // false, so Parse stops with a usage error before it matters.
             o.identity.version = static_cast<std::uint8_t>(version);
             return ok;
         }},
        {"--band2", "0|1", "factory image with the 50 MHz band (default: as the band plan says)",
         BandSwitch(&SimOptions::band2)},
        {"--band5", "0|1", "factory image with the 144 MHz band", BandSwitch(&SimOptions::band5)},
        {"--band6", "0|1", "factory image with the 220 MHz band", BandSwitch(&SimOptions::band6)},
        {"--band8", "0|1", "factory image with the 430 MHz band", BandSwitch(&SimOptions::band8)},
        {"--model", "HHHH", "model code, 4 hex digits (default 2507)",
         [](std::string_view v, SimOptions& o) { return ParseCode(v, o.identity.model); }},
        {"--sub", "HHHH", "sub code, 4 hex digits (default 0001)",
         [](std::string_view v, SimOptions& o) { return ParseCode(v, o.identity.subCode); }},
        {"--comment", "TEXT", "comment of the model information, up to 16 characters",
         [](std::string_view v, SimOptions& o) {
             o.identity.comment = std::string(v);
             // A longer comment is stored yet rejected; a shorter one is padded with spaces when
             // the model information is built.
             return v.size() <= SimIdentity::kCommentLength;
         }},
        {"--option-a", "HH", "option flags A, hex (bit 4: no TX 50 MHz, bit 2: no TX 220 MHz)",
         [](std::string_view v, SimOptions& o) { return ParseByte(v, o.identity.optionFlagsA); }},
        {"--option-b", "HH", "option flags B, hex (bit 0: expanded, bit 1: cellular blocked)",
         [](std::string_view v, SimOptions& o) { return ParseByte(v, o.identity.optionFlagsB); }},
        {"--save-received", "FILE.kln",
         "save the image of every good write there (the radio then serves it)",
         Text(&SimOptions::saveReceivedPath)},
        {"--realtime", "", "pace all output, echo included, at 9600 baud 8N1 (960 bytes/s)",
         Flag(&SimOptions::realtime)},
        {"--pace", "BAUD",
         "pace all output at BAUD 8N1 (e.g. 115200: a fast wire that still never bursts)",
         [](std::string_view v, SimOptions& o) {
             return ParseDecimal(v, kMinPaceBaud, kMaxPaceBaud, o.paceBaud);
         }},
        {"--usb-adapter", "",
         "hand the program what it receives as a USB serial adapter does: held until the "
         "adapter's buffer is full or its latency timer runs out",
         Flag(&SimOptions::usbAdapter)},
        {"--adapter-latency", "MS",
         "the adapter's latency timer, 1-255 ms (default 16); implies --usb-adapter",
         [](std::string_view v, SimOptions& o) {
             // The adapter is switched on before the value is checked, so giving only the latency
             // or the buffer size is enough to turn it on.
             o.usbAdapter = true;
             return ParseDecimal(v, 1, kMaxAdapterLatencyMs, o.adapterLatencyMs);
         }},
        {"--adapter-buffer", "BYTES",
         "the adapter's buffer, 1-4096 bytes (default 62); implies --usb-adapter",
         [](std::string_view v, SimOptions& o) {
             o.usbAdapter = true;
             return ParseDecimal(v, 1, kMaxAdapterBuffer, o.adapterBufferBytes);
         }},
        {"--pty-file", "FILE", "also write the terminal's path to FILE (removed on exit)",
         Text(&SimOptions::ptyFile)},
        {"--timing-file", "FILE",
         "at exit write to FILE how late the paced output's runs ended, how long the "
         "program took to answer them, whether the output ran real-time and when the first "
         "byte came from the program and the last went to it (steady clock): \"runs=N "
         "late_ms=X answered=N answer_ms=X realtime=0|1 first_in_ns=N last_out_ns=N\"",
         Text(&SimOptions::timingFile)},
        {"--parent-pid", "PID", "exit as soon as process PID has ended",
         [](std::string_view v, SimOptions& o) {
             // Any positive process id; 0 is refused because it means the parent is not watched.
             return ParseDecimal(v, 1, std::numeric_limits<std::int32_t>::max(), o.parentPid);
         }},
        {"--idle-timeout", "SECONDS",
         "exit after this long without traffic, e.g. 30 or 0.5 (0 = never)",
         [](std::string_view v, SimOptions& o) { return ParseSeconds(v, o.idleTimeoutMs); }},
        {"--verbose", "", "log every request on stderr", Flag(&SimOptions::verbose)},
        {kVersion, "", "print the program's version and exit (--version N: see --radio-version)",
         Flag(&SimOptions::showVersion)},
        {"--help", "", "show this list and exit", Flag(&SimOptions::help)},
        {"--no-echo", "", "the cable returns nothing", FaultFlag(&SimFaults::noEcho)},
        {"--no-answer", "", "the radio never answers (the cable still echoes)",
         FaultFlag(&SimFaults::noAnswer)},
        {"--bad-checksum", "N", "corrupt the checksum of data packet N (1 = first) of a read",
         PacketNumber(&SimFaults::badChecksumPacket)},
        {"--skip-packet", "N", "leave data packet N out of a read",
         PacketNumber(&SimFaults::skipPacket)},
        {"--wrong-model", "", "report model code 2508 (2507 when the model is 2508)",
         FaultFlag(&SimFaults::wrongModel)},
        {"--wrong-sub", "", "report sub code 0002 (0001 when the sub code is 0002)",
         FaultFlag(&SimFaults::wrongSubCode)},
        {"--short-info", "", "model information of 25 bytes instead of 26",
         FaultFlag(&SimFaults::shortInfo)},
        {"--version-mismatch", "", "report version (N + 1) mod 15 instead of N",
         FaultFlag(&SimFaults::versionMismatch)},
        {"--version-15", "", "report version 15 (none)", FaultFlag(&SimFaults::version15)},
        {"--write-result", "HH", "answer every write with this E6 code, hex 01-FF",
         [](std::string_view v, SimOptions& o) {
             // Zero is refused because writeResult 0 means the honest result; any other byte is
             // sent as the E6 code of every write.
             return ParseByte(v, o.faults.writeResult) && o.faults.writeResult != 0;
         }},
        {"--hang-up-after", "N",
         "go silent after N data packets, read or write (the cable echoes on)",
         PacketNumber(&SimFaults::hangUpAfterPackets)},
        {"--corrupt-stored", "HHHH",
         "accept a write but hold the byte at this address inverted, as a failing memory would",
         [](std::string_view v, SimOptions& o) {
             std::uint32_t address = 0;
             // The address must lie inside the image; an address out of range is still stored, but
             // ok is false, so Parse reports it and stops.
             const bool ok = ParseHex(v, 1, 4, address) && address < MemoryMap::kImageSize;
             o.faults.corruptStoredByte = static_cast<std::int32_t>(address);
             return ok;
         }},
    };
    return options;
}

// Linear search for an exact name, so abbreviations such as "--verb" are unknown options.
const OptionSpec* FindOption(std::string_view name) {
    for (const OptionSpec& option : Options()) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// "--version N" or "--version=N" (N not an option): the radio version, as it used to be.
bool IsOldVersionSpelling(const std::vector<std::string>& args, std::size_t i) {
    // Examples: "--version=3" always counts, as does "--version=" (whose empty value then fails);
    // "--version 3" counts; "--version --help" and a final "--version" do not, so they print the
    // program's version.
    const std::string_view arg = args[i];
    if (arg.starts_with(std::string(kVersion) + "=")) {
        return true;
    }
    return arg == kVersion && i + 1 < args.size() && !args[i + 1].starts_with("-");
}

} // namespace

std::int16_t SimOptions::Parse(const std::vector<std::string>& args, SimOptions& options,
                               std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // The part before '=' is the option name; with no '=', substr(0, npos) makes the whole
        // argument the name.
        const std::size_t equals = arg.find('=');
        const std::string_view typed = arg.substr(0, equals); // what messages name
        std::string_view name = typed;
        // Only name is switched to --radio-version; typed keeps "--version", so a bad-value
        // message names the option as the user wrote it. The note is added each time the old
        // spelling appears.
        if (IsOldVersionSpelling(args, i)) {
            name = kRadioVersion;
            options.notes.push_back("--version N is the old spelling of --radio-version N; "
                                    "--version alone prints the program's version");
        }
        const OptionSpec* option = FindOption(name);
        if (option == nullptr) {
            error = "unknown option: " + ShownText::Escaped(arg);
            return kUsageError;
        }
        std::string_view value;
        if (option->valueName.empty()) {
            // A switch written with '=' is refused even when nothing follows the '='.
            if (equals != std::string_view::npos) {
                error = std::string(name) + " takes no value";
                return kUsageError;
            }
        } else if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is taken as the value whatever it looks like and is skipped by the
            // loop, so "--image --verbose" reads "--verbose" as the file name.
            value = args[++i];
        } else {
            error = std::string(name) + " needs a value: " + std::string(option->valueName);
            return kUsageError;
        }
        // Options apply in order, so a repeated option overwrites the earlier one; the first bad
        // value stops the parse and leaves options partly filled.
        if (!option->set(value, options)) {
            error = "bad value for " + std::string(typed) + ": " + ShownText::Quoted(value) +
                    " (expected " + std::string(option->valueName) + ")";
            return kUsageError;
        }
    }
    return kOk;
}

std::string SimOptions::HelpText() {
    std::string text =
        "Usage: dravian-sim [OPTION]...\n"
        "A simulated Dravian on a pseudo-terminal. Prints the terminal's path as the first line\n"
        "on stdout; open that path as the radio's serial port. Stops on SIGTERM or SIGINT.\n\n";
    constexpr std::size_t kColumn = 28;
    for (const OptionSpec& option : Options()) {
        // The faults heading is added once, just before the option named by kFirstFault.
        if (option.name == kFirstFault) {
            text += "\nFaults, one switch each:\n";
        }
        std::string head = "  " + std::string(option.name);
        if (!option.valueName.empty()) {
            head += " " + std::string(option.valueName);
        }
        // A head needs one space after it within the 28-character column; a longer one gets its
        // own line and the help starts below at column 28. Example: "  --realtime" is 12
        // characters and is padded with 16 spaces.
        if (head.size() + 1 > kColumn) {
            text += head + "\n" + std::string(kColumn, ' ');
        } else {
            head.resize(kColumn, ' ');
            text += head;
        }
        text += std::string(option.help) + "\n";
    }
    return text;
}
