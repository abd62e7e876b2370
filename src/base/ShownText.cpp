// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ShownText.h"

#include "base/Utf8.h"

namespace ShownText {
namespace {

constexpr const char* kEllipsis = "\u2026";
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kFirstC1 = 0x80;
constexpr char32_t kLastC1 = 0x9F;

// Tests code points, so U+0085 counts as a control just as ESC does.
bool IsControl(char32_t c) {
    return c < 0x20 || c == kDelete || (c >= kFirstC1 && c <= kLastC1);
}

void AppendByteEscape(std::string& out, unsigned char byte) {
    // Lower-case digits: ESC gives "\x1b".
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

// The escape of a control character; the C1 controls are escaped byte by byte, as they are
// stored.
void AppendControl(std::string& out, char32_t c, std::string_view bytes) {
    switch (c) {
    case U'\0':
        out += "\\0";
        return;
    case U'\t':
        out += "\\t";
        return;
    case U'\n':
        out += "\\n";
        return;
    case U'\r':
        out += "\\r";
        return;
    default:
        // ESC, one byte, gives "\x1b"; U+0085, two bytes in UTF-8, gives "\xc2\x85".
        for (const char byte : bytes) {
            AppendByteEscape(out, static_cast<unsigned char>(byte));
        }
    }
}

} // namespace

std::string Escaped(std::string_view text, std::size_t maxCharacters) {
    std::string out;
    std::size_t pos = 0;
    // An ill-formed run counts as one shown character, however many bytes it escapes.
    for (std::size_t shown = 0; pos < text.size() && shown < maxCharacters; ++shown) {
        const std::size_t start = pos;
        const char32_t c = Utf8::Next(text, pos);
        const std::string_view bytes = text.substr(start, pos - start);
        if (c == Utf8::kIllFormed) {
            for (const char byte : bytes) {
                AppendByteEscape(out, static_cast<unsigned char>(byte));
            }
        } else if (IsControl(c)) {
            AppendControl(out, c, bytes);
        } else {
            // Everything else, non-ASCII included, is copied as its original bytes.
            out += bytes;
        }
    }
    // The ellipsis appears only when input is left over, so a text of exactly maxCharacters
    // characters is shown whole; with a limit of 0, a non-empty text shows as just "…".
    if (pos < text.size()) {
        out += kEllipsis;
    }
    return out;
}

std::string Quoted(std::string_view text, std::size_t maxCharacters) {
    // The quotes are added outside the limit, so they are never cut off.
    return "\"" + Escaped(text, maxCharacters) + "\"";
}

std::string Path(std::string_view path) {
    return Escaped(path, kMaxPathCharacters);
}

} // namespace ShownText
