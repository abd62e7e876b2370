// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

// The text of an INI-style file held line by line, so that writing it back keeps every section,
// key, comment and unreadable line it was read with, in their order. Names and values are kept
// literally: "WindowPosition(State)=2" is one key "WindowPosition(State)" with the value "2".
// Section and key names match without regard to ASCII case; the first match wins.
class IniDocument {
public:
    // Accepts LF or CR LF line ends (the first line decides which one is written back) and a
    // leading UTF-8 byte order mark. Lines that are neither a section, a key nor a comment are
    // kept as they are and otherwise ignored.
    static IniDocument parse(const std::string& text);
    std::string serialize() const;

    // The value with surrounding blanks removed, or nothing when the section or key is absent.
    std::optional<std::string> value(const std::string& section, const std::string& key) const;
    // Replaces the key's line, or adds the key after the section's last key, or adds the
    // section at the end. False (and no change) for a name that would not read back as the
    // same name, or for a line break or NUL in any text. Blanks around a value are written but
    // not read back.
    [[nodiscard]] bool setValue(const std::string& section, const std::string& key,
                                const std::string& value);

    std::vector<std::string> sectionNames() const;
    std::vector<std::string> keyNames(const std::string& section) const;

    static bool isWritableSection(const std::string& section);
    static bool isWritableKey(const std::string& key);
    static bool isWritableValue(const std::string& value);

private:
    struct Line {
        std::string text; // the line as read or written, without its line end
        std::string key;  // empty unless the line holds a key
        std::string value;
    };
    struct Block {
        std::string name; // empty for the lines before the first section
        bool hasHeader = false;
        std::vector<Line> lines;
    };

    Block* findBlock(const std::string& section);
    const Block* findBlock(const std::string& section) const;
    static Line keyLine(const std::string& key, const std::string& value);
    void appendSection(const std::string& section);

    std::vector<Block> blocks_{Block{}};
    std::string lineEnd_ = "\n";
};
