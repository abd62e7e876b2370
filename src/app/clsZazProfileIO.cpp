// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/clsZazProfileIO.h"

#include "app/IniDocument.h"
#include "fileio/SafeFileWriter.h"
#include "fileio/WholeFileRead.h"

#include <charconv>
#include <limits>

namespace {

// The profile's folder may not exist yet (a fresh configuration folder).
bool WriteProfileText(const std::string& path, const std::string& text) {
    // Folders are created as needed, because a fresh configuration folder may not exist yet.
    SafeFileWriter writer;
    writer.setCreateFolders(true);
    return writer.Write(path, text).ok();
}

// A file is rewritten only when its contents could be kept: read, or not there yet.
bool MayReplace(FileReadResult read) {
    // TooLarge and the other failures both rule out a write, which would replace text that was
    // never read.
    return read == FileReadResult::Read || read == FileReadResult::Missing;
}

std::string withTrailingSlash(const std::string& folder) {
    // An empty folder stays empty, so the path stays relative to the current folder.
    if (folder.empty() || folder.back() == '/') {
        return folder;
    }
    return folder + "/";
}

std::string toText(std::int16_t value) {
    return std::to_string(value);
}
std::string toText(std::int32_t value) {
    return std::to_string(value);
}
std::string toText(bool value) {
    return value ? "1" : "0";
}

// Decimal digits with an optional sign, nothing else, within the type's range.
template <typename Integer> std::optional<Integer> integerFrom(const std::string& text) {
    // from_chars accepts no leading "+", so one plus is skipped by hand and "+-5" is refused.
    // Examples: "+12" gives 12; "12x", "", "+" and, for int16, "40000" give nothing.
    const bool plus = !text.empty() && text.front() == '+';
    const char* first = text.data() + (plus ? 1 : 0);
    const char* last = text.data() + text.size();
    if (plus && first != last && *first == '-') {
        return std::nullopt;
    }
    Integer value{};
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

// The second parameter is not read; it only picks the overload from the type of the variable being
// loaded.
std::optional<std::int16_t> fromText(const std::string& text, const std::int16_t&) {
    return integerFrom<std::int16_t>(text);
}
std::optional<std::int32_t> fromText(const std::string& text, const std::int32_t&) {
    return integerFrom<std::int32_t>(text);
}
std::optional<bool> fromText(const std::string& text, const bool&) {
    // Any text other than "0" counts as true, "no" included, so a bool never fails to convert.
    return text != "0";
}
std::optional<std::string> fromText(const std::string& text, const std::string&) {
    return text;
}

} // namespace

void clsZazProfileIO::SetCurrentPath(const std::string& programFolder) {
    // Only the folder is set; name_ keeps its value.
    programFolder_ = withTrailingSlash(programFolder);
    path_ = programFolder_;
}

void clsZazProfileIO::setFullPath(const std::string& fullPath) {
    // "/etc/x/a.ini" gives path_ "/etc/x/" and name_ "a.ini"; a bare "a.ini" takes programFolder_
    // as its path, so SetCurrentPath must come first for a bare name to land there.
    path_ = GetPathName(fullPath);
    name_ = GetFileName(fullPath);
}

bool clsZazProfileIO::saveData(const std::string& key, std::int16_t value) {
    return saveText(key, toText(value));
}
bool clsZazProfileIO::saveData(const std::string& key, std::int32_t value) {
    return saveText(key, toText(value));
}
bool clsZazProfileIO::saveData(const std::string& key, bool value) {
    return saveText(key, toText(value));
}
bool clsZazProfileIO::saveData(const std::string& key, const std::string& value) {
    return saveText(key, value);
}
bool clsZazProfileIO::saveData(const std::string& key, const char* value) {
    // A null pointer is saved as an empty value.
    return saveText(key, value == nullptr ? std::string() : std::string(value));
}

bool clsZazProfileIO::loadData(const std::string& key, std::int16_t& variable) {
    // Without a fallback the variable's current value is the fallback, so a missing key leaves the
    // variable as it was.
    return loadTyped(key, variable, std::int16_t(variable));
}
bool clsZazProfileIO::loadData(const std::string& key, std::int16_t& variable,
                               std::int16_t fallback) {
    return loadTyped(key, variable, fallback);
}
bool clsZazProfileIO::loadData(const std::string& key, std::int32_t& variable) {
    return loadTyped(key, variable, std::int32_t(variable));
}
bool clsZazProfileIO::loadData(const std::string& key, std::int32_t& variable,
                               std::int32_t fallback) {
    return loadTyped(key, variable, fallback);
}
bool clsZazProfileIO::loadData(const std::string& key, bool& variable) {
    return loadTyped(key, variable, bool(variable));
}
bool clsZazProfileIO::loadData(const std::string& key, bool& variable, bool fallback) {
    return loadTyped(key, variable, fallback);
}
bool clsZazProfileIO::loadData(const std::string& key, std::string& variable) {
    return loadTyped(key, variable, std::string(variable));
}
bool clsZazProfileIO::loadData(const std::string& key, std::string& variable,
                               const std::string& fallback) {
    return loadTyped(key, variable, fallback);
}

std::string clsZazProfileIO::FileProblem() const {
    std::string ignored;
    // During a batch the flag from BeginBatch is used; otherwise the file is read again only to
    // learn its size result.
    const bool tooLarge = batchText_ ? batchTooLarge_
                                     : ReadWholeFile(GetMyProfile(), ignored) ==
                                           FileReadResult::TooLarge;
    if (tooLarge) {
        return std::string("The file is larger than ") + kMaxWholeFileText +
               "; this is not a settings file.";
    }
    return {};
}

std::string clsZazProfileIO::StripTerminator(const std::string& text) {
    // Keeps the text up to the first NUL, or all of it when there is none.
    return text.substr(0, text.find('\0'));
}

std::string clsZazProfileIO::GetFileName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string clsZazProfileIO::GetPathName(const std::string& path) const {
    // Only "/" is a separator; a path without one lies in programFolder_.
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? programFolder_ : path.substr(0, slash + 1);
}

void clsZazProfileIO::BeginBatch() {
    // BeginBatch must come before the saves and EndBatch after them: the saves in between change
    // only batchText_, loads see those pending changes, and EndBatch writes the file once.
    batchBefore_.clear();
    const FileReadResult read = ReadWholeFile(GetMyProfile(), batchBefore_);
    batchReadFailed_ = !MayReplace(read);
    // A failed read blocks every save of the batch, not just the final write.
    batchTooLarge_ = read == FileReadResult::TooLarge;
    batchText_ = batchBefore_;
}

bool clsZazProfileIO::EndBatch() {
    if (!batchText_) {
        return false;
    }
    // The text is copied before the batch is ended, so later calls read the file again.
    const std::string after = *batchText_;
    batchText_.reset();
    if (batchReadFailed_) {
        return false; // never replace a file whose contents could not be kept
    }
    // Unchanged text is not written and still counts as success.
    return after == batchBefore_ || WriteProfileText(GetMyProfile(), after);
}

bool clsZazProfileIO::saveText(const std::string& key, const std::string& text) {
    if (batchText_) {
        IniDocument document = IniDocument::parse(*batchText_);
        // Each save in a batch parses and serializes the whole text again.
        if (batchReadFailed_ || !document.setValue(section_, key, text)) {
            return false;
        }
        *batchText_ = document.serialize();
        return true;
    }
    const std::string file = GetMyProfile();
    std::string before;
    if (!MayReplace(ReadWholeFile(file, before))) {
        return false;
    }
    IniDocument document = IniDocument::parse(before);
    if (!document.setValue(section_, key, text)) {
        return false;
    }
    const std::string after = document.serialize();
    // Saving a value the file already holds gives the same text, so nothing is written.
    return after == before || WriteProfileText(file, after);
}

std::optional<std::string> clsZazProfileIO::loadText(const std::string& key) const {
    std::string content;
    if (batchText_) {
        content = *batchText_;
    } else if (ReadWholeFile(GetMyProfile(), content) != FileReadResult::Read) {
        return std::nullopt;
    }
    const auto stored = IniDocument::parse(content).value(section_, key);
    if (!stored) {
        return std::nullopt;
    }
    std::string text = StripTerminator(*stored);
    // The NUL cut can expose trailing spaces that IniDocument's trimming did not see: "ab \0x"
    // becomes "ab " and then "ab". All spaces become empty, since npos + 1 is 0.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

template <typename T>
bool clsZazProfileIO::loadTyped(const std::string& key, T& variable, const T& fallback) {
    const auto text = loadText(key);
    // An empty or absent value gives the fallback and true; text that does not convert gives the
    // fallback and false, e.g. "ComPort=abc" loads 1 and returns false.
    if (!text || text->empty()) {
        variable = fallback;
        return true;
    }
    const auto converted = fromText(*text, variable);
    variable = converted ? *converted : fallback;
    return converted.has_value();
}
