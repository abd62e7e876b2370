// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

// A settings store of keys in named sections, as the core sees it: the model master keeps its
// band-plan options there without knowing the file behind it (the program's profile file
// implements it).
class IProfileStore {
public:
    // The section that saveData and loadData use.
    virtual const std::string& Section() const = 0;
    virtual void setSection(const std::string& section) = 0;
    // False when the value could not be stored.
    [[nodiscard]] virtual bool saveData(const std::string& key, std::int16_t value) = 0;
    // A missing key or empty value gives the fallback and returns true; a stored text that is
    // not a number gives the fallback and returns false.
    virtual bool loadData(const std::string& key, std::int32_t& variable,
                          std::int32_t fallback) = 0;

protected:
    IProfileStore() = default;
    IProfileStore(const IProfileStore&) = default;
    IProfileStore& operator=(const IProfileStore&) = default;
    ~IProfileStore() = default;
};
