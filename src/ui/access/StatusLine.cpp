// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/access/StatusLine.h"

#include <vector>

namespace {

// The message's lines without their ends, empty lines left out.
std::vector<std::string> Lines(const std::string& message) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : message) {
        // A "\r\n" pair ends a line twice, but the empty piece between the two is dropped, so
        // CRLF, LF and blank lines all give the same list.
        if (c == '\r' || c == '\n') {
            if (!line.empty()) {
                lines.push_back(line);
            }
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

std::string StatusLine::Of(const std::string& message) {
    const std::vector<std::string> lines = Lines(message);
    if (lines.empty()) {
        return {};
    }
    std::string text = lines.front();
    // The front line cannot be empty, because Lines drops empty lines, so back() always has a
    // character to read.
    if (text.back() != ':') {
        return text;
    }
    const std::size_t items = lines.size() - 1;
    if (items == 0) {
        // A heading with no items after it has its colon replaced by a full stop, so "Done:"
        // becomes "Done.".
        return text.substr(0, text.size() - 1) + ".";
    }
    // For example, "Errors:\nA\nB\nC\nD\nE" has five items and gives "Errors: A; B; C; and 2
    // more.". With three items or fewer, no full stop is added.
    for (std::size_t i = 1; i < lines.size() && i <= kListedItems; ++i) {
        text += (i == 1 ? " " : "; ") + lines[i];
    }
    if (items > kListedItems) {
        text += "; and " + std::to_string(items - kListedItems) + " more.";
    }
    return text;
}
