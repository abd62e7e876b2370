// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/IProfileStore.h"

#include <cstdint>
#include <optional>
#include <string>

// The settings profile: one INI-style text file read and written key by key. Every saveData
// rewrites the whole file atomically and keeps the sections, keys and lines it does not know;
// every loadData reads the file afresh. Section, key and value texts are written literally.
class clsZazProfileIO final : public IProfileStore {
public:
    const std::string& Name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    // The folder of the file, ending in "/" unless empty.
    const std::string& Path() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }
    // The section that saveData and loadData use.
    const std::string& Section() const override { return section_; }
    void setSection(const std::string& section) override { section_ = section; }

    // Path = the program's folder, with a trailing "/" added when missing.
    void SetCurrentPath(const std::string& programFolder);
    std::string GetMyProfile() const { return path_ + name_; }
    std::string FullPath() const { return GetMyProfile(); }
    void setFullPath(const std::string& fullPath);

    // Integers in decimal, booleans as "1" or "0", strings unchanged. False when the text
    // cannot be stored (a line break in it, an unusable name) or the file cannot be written.
    [[nodiscard]] bool saveData(const std::string& key, std::int16_t value) override;
    [[nodiscard]] bool saveData(const std::string& key, std::int32_t value);
    [[nodiscard]] bool saveData(const std::string& key, bool value);
    [[nodiscard]] bool saveData(const std::string& key, const std::string& value);
    [[nodiscard]] bool saveData(const std::string& key, const char* value);

    // A missing file, key or empty value gives the default (without one, the variable keeps its
    // value) and returns true. A stored text that does not convert also gives the default but
    // returns false. Booleans read "0" as false and any other text as true.
    bool loadData(const std::string& key, std::int16_t& variable);
    bool loadData(const std::string& key, std::int16_t& variable, std::int16_t fallback);
    bool loadData(const std::string& key, std::int32_t& variable);
    bool loadData(const std::string& key, std::int32_t& variable, std::int32_t fallback) override;
    bool loadData(const std::string& key, bool& variable);
    bool loadData(const std::string& key, bool& variable, bool fallback);
    bool loadData(const std::string& key, std::string& variable);
    bool loadData(const std::string& key, std::string& variable, const std::string& fallback);

    // Why the file cannot serve as the profile, one sentence; empty when it can (a missing file
    // can). A file larger than any profile is never read: its keys give their defaults and it
    // is never rewritten.
    std::string FileProblem() const;

    // The text up to the first NUL character.
    static std::string StripTerminator(const std::string& text);
    // The part after the last "/".
    static std::string GetFileName(const std::string& path);
    // The part up to and including the last "/"; the program's folder when there is none.
    std::string GetPathName(const std::string& path) const;

    // A batch of saves written in one go: after BeginBatch, saveData changes a copy of the file
    // held in memory (loadData reads that copy too), and EndBatch writes it with one atomic
    // rewrite. EndBatch is false when the file could not be read at BeginBatch or not written;
    // the file then keeps its old text. A batch without changes writes nothing, so start-up
    // reads the whole profile once through one batch.
    void BeginBatch();
    [[nodiscard]] bool EndBatch();

private:
    [[nodiscard]] bool saveText(const std::string& key, const std::string& text);
    // The stored text of the key in Section, NUL-terminated part only and trailing blanks
    // removed; nothing when the file or key is missing or the file cannot be read.
    std::optional<std::string> loadText(const std::string& key) const;
    template <typename T> bool loadTyped(const std::string& key, T& variable, const T& fallback);

    std::string name_ = "Profile.INI";
    std::string path_;
    std::string section_;
    std::string programFolder_;
    std::optional<std::string> batchText_; // the file's text while a batch is open
    std::string batchBefore_;              // the file's text when the batch began
    bool batchReadFailed_ = false;
    bool batchTooLarge_ = false; // the file was larger than a profile can be when it began
};
