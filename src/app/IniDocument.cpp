// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/IniDocument.h"

#include <algorithm>
#include <utility>

namespace {

// Only space and tab count as blanks; any other whitespace stays part of a name or value.
const std::string kBlanks = " \t";
const std::string kByteOrderMark = "\xEF\xBB\xBF";

// Example: "  a b\t" gives "a b"; a line of only blanks gives an empty string.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) {
        return "";
    }
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// Folds only A–Z, by adding 32, so "ComPort" matches "COMPORT", while bytes outside ASCII must be
// equal exactly.
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

bool hasLineBreakOrNul(const std::string& text) {
    // Built with an explicit length of 3 so the NUL is in the set; a plain literal would end
    // before it.
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

bool isComment(const std::string& trimmedLine) {
    return !trimmedLine.empty() && (trimmedLine[0] == ';' || trimmedLine[0] == '#');
}

// "[name]" with optional blanks around; anything after the closing bracket is ignored.
std::optional<std::string> sectionHeaderName(const std::string& trimmedLine) {
    // A line that starts with "[" but has no "]", or whose name is blank ("[]", "[ ]"), is not a
    // header and falls through to key parsing in parse. Example: "[ OPTION ] x" gives "OPTION".
    if (trimmedLine.empty() || trimmedLine[0] != '[') {
        return std::nullopt;
    }
    const auto close = trimmedLine.find(']');
    if (close == std::string::npos) {
        return std::nullopt;
    }
    const std::string name = trimmed(trimmedLine.substr(1, close - 1));
    if (name.empty()) {
        return std::nullopt;
    }
    return name;
}

// Splits on LF only and drops one CR before it. The loop stops at the end of the text, so a final
// line end adds no empty line, and empty text gives no lines. Example: "a\r\nb\n" gives "a" and
// "b" with usesCrLf true.
std::vector<std::string> splitLines(const std::string& text, bool& usesCrLf) {
    std::vector<std::string> lines;
    usesCrLf = false;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
            // lines is empty only while the first line is handled, so only that line can turn
            // usesCrLf on.
            usesCrLf = usesCrLf || lines.empty();
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

} // namespace

IniDocument IniDocument::parse(const std::string& text) {
    IniDocument doc;
    // The byte order mark is dropped here and serialize never writes it back.
    const bool hasMark = text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0;
    bool usesCrLf = false;
    const auto lines = splitLines(hasMark ? text.substr(kByteOrderMark.size()) : text, usesCrLf);
    doc.lineEnd_ = usesCrLf ? "\r\n" : "\n";
    for (const std::string& raw : lines) {
        const std::string line = trimmed(raw);
        if (const auto name = sectionHeaderName(line)) {
            // A header opens a new block whose first line is the header itself; the lines that
            // follow go into it.
            doc.blocks_.push_back(Block{*name, true, {Line{raw, "", ""}}});
            continue;
        }
        // Every other line, comments and unreadable ones included, is kept with its raw text; key
        // and value are filled only for a non-comment line with "=". Example: "  Width = 800 "
        // gives key "Width" and value "800"; "=5" gives an empty key and counts as no key.
        Line entry{raw, "", ""};
        const auto equals = line.find('=');
        if (!isComment(line) && equals != std::string::npos) {
            entry.key = trimmed(line.substr(0, equals));
            entry.value = trimmed(line.substr(equals + 1));
        }
        // blocks_ always starts with one headerless block, so back() exists and lines before the
        // first header land there.
        doc.blocks_.back().lines.push_back(std::move(entry));
    }
    return doc;
}

// Each line, the last one too, is followed by lineEnd_, so non-empty output always ends with a
// line end; a document with no lines gives an empty string.
std::string IniDocument::serialize() const {
    std::string text;
    for (const Block& block : blocks_) {
        for (const Line& line : block.lines) {
            text += line.text;
            text += lineEnd_;
        }
    }
    return text;
}

std::optional<std::string> IniDocument::value(const std::string& section,
                                              const std::string& key) const {
    const Block* block = findBlock(section);
    // An empty key is refused because every line without a key has an empty key and would match
    // it.
    if (block == nullptr || key.empty()) {
        return std::nullopt;
    }
    for (const Line& line : block->lines) {
        if (sameName(line.key, key)) {
            return line.value;
        }
    }
    return std::nullopt;
}

bool IniDocument::setValue(const std::string& section, const std::string& key,
                           const std::string& value) {
    if (!isWritableSection(section) || !isWritableKey(key) || !isWritableValue(value)) {
        return false;
    }
    Block* block = findBlock(section);
    if (block == nullptr) {
        appendSection(section);
        block = &blocks_.back();
    }
    auto& lines = block->lines;
    const auto same = [&key](const Line& line) { return sameName(line.key, key); };
    if (const auto found = std::find_if(lines.begin(), lines.end(), same); found != lines.end()) {
        *found = keyLine(key, value);
        return true;
    }
    const auto lastKey = std::find_if(lines.rbegin(), lines.rend(),
                                      [](const Line& line) { return !line.key.empty(); });
    // After the last key, else right after the header, so blank lines stay between sections.
    const auto insertAt = lastKey != lines.rend() ? lastKey.base() : lines.begin() + 1;
    lines.insert(insertAt, keyLine(key, value));
    return true;
}

std::vector<std::string> IniDocument::sectionNames() const {
    std::vector<std::string> names;
    for (const Block& block : blocks_) {
        // The headerless leading block is not listed; a section that appears twice is listed
        // twice.
        if (block.hasHeader) {
            names.push_back(block.name);
        }
    }
    return names;
}

std::vector<std::string> IniDocument::keyNames(const std::string& section) const {
    std::vector<std::string> names;
    if (const Block* block = findBlock(section)) {
        for (const Line& line : block->lines) {
            if (!line.key.empty()) {
                names.push_back(line.key);
            }
        }
    }
    return names;
}

// Blanks around the name would be trimmed on read, and a "]" would end the header early ("a]b"
// reads back as "a").
bool IniDocument::isWritableSection(const std::string& section) {
    return !section.empty() && trimmed(section) == section &&
           section.find(']') == std::string::npos && !hasLineBreakOrNul(section);
}

bool IniDocument::isWritableKey(const std::string& key) {
    // An "=" would split the key, a leading "[" could make the line a header, and ";" or "#" would
    // make it a comment.
    return !key.empty() && trimmed(key) == key && key.find('=') == std::string::npos &&
           key[0] != '[' && !isComment(key) && !hasLineBreakOrNul(key);
}

bool IniDocument::isWritableValue(const std::string& value) {
    return !hasLineBreakOrNul(value);
}

IniDocument::Block* IniDocument::findBlock(const std::string& section) {
    // The const_cast only removes the const that the call itself added, since this overload runs
    // on a non-const object.
    return const_cast<Block*>(std::as_const(*this).findBlock(section));
}

const IniDocument::Block* IniDocument::findBlock(const std::string& section) const {
    // The first header that matches wins; the headerless block never matches, not even an empty
    // section name.
    const auto found = std::find_if(blocks_.begin(), blocks_.end(), [&section](const Block& b) {
        return b.hasHeader && sameName(b.name, section);
    });
    return found == blocks_.end() ? nullptr : &*found;
}

IniDocument::Line IniDocument::keyLine(const std::string& key, const std::string& value) {
    return Line{key + "=" + value, key, value};
}

void IniDocument::appendSection(const std::string& section) {
    Block& last = blocks_.back();
    // A blank line goes before the new header unless the last line is already blank. Example:
    // "[A]\nx=1" then setValue("B", "k", "v") gives "[A]\nx=1\n\n[B]\nk=v\n".
    const bool endsWithText = !last.lines.empty() && !trimmed(last.lines.back().text).empty();
    if (endsWithText) {
        last.lines.push_back(Line{"", "", ""});
    }
    blocks_.push_back(Block{section, true, {Line{"[" + section + "]", "", ""}}});
}
