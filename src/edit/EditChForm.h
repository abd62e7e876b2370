// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ChannelRows.h"
#include "channel/clsRig_Ch.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class clsRig_Master;

// The Edit Memory dialog without its widgets: the texts of its five boxes and the selections of
// its lists, which fields exist and are enabled for the list on show, the lists rebuilt for each
// channel, the duplicate checks and the storing of OK into the work copy.
class EditChForm {
public:
    enum Field : int {
        kFreqOp,
        kDupDir,
        kFreqDup,
        kName,
        kTuningStep,
        kToneMode,
        kRptToneNo,
        kCtcssToneNo,
        kDtcsCodeNo,
        kDtcsMode,
        kBank,
        kBankCh,
        kSelectCh,
        kModeNo,
        kSkipM,
        kFieldCount
    };
    static constexpr int kNoSelection = -1;

    enum class OkResult { Stored, Emptied, Refused };

    // The master must outlive the form; the row is the one the dialog edits.
    EditChForm(clsRig_Master& master, ChannelRef at);

    // Fills every field from the work copy (ResetOp).
    void Reset(const clsRig_Ch& channel, std::int16_t newChNo, bool selectChEnable);

    static bool IsTextField(Field field);
    // The dialog's label of the field ("Operating Frequency", "Tuning Step", "TONE").
    static std::string Label(Field field);
    const std::string& Text(Field field) const { return texts_[field]; }
    void setText(Field field, const std::string& text) { texts_[field] = text; }
    int Selection(Field field) const { return selections_[field]; }
    // A position outside the list removes the selection.
    void setSelection(Field field, int position);
    // The entries of a list field (empty for a text field).
    const std::vector<std::string>& Entries(Field field) const { return entries_[field]; }
    // Selects the entry showing that text; false (selection unchanged) when none does.
    bool SelectText(Field field, const std::string& text);

    // Whether the field applies to the list on show at all (a blanked field does not).
    bool Exists(Field field) const { return ExistsInList(field, at_.ListType()); }
    static bool ExistsInList(Field field, std::int16_t listType);
    // Whether the grid item is editable now: emptying the frequency of a clearable channel and
    // picking bank "OFF" grey out what OK will not store.
    bool ItemExistsNow(std::int16_t item) const;
    bool Enabled(Field field) const;
    // The "Select CH" frame (bank lists) is shown instead of the "Bank" frame.
    bool SelectChShown() const;

    // The leading decimal digits of the text, of which the last three count; 0 when none.
    static std::int16_t ReadNumber(const std::string& text);
    // For the bank channel and Select CH boxes while they are enabled: what OK will read when
    // the text is not plain digits within range ("\"1234\" is read as 234."); else empty.
    std::string ReadingNote(Field field) const;

    // Checks and stores the fields into the work copy; on Refused, Message() holds the text and
    // the fields keep what was typed. A frequency or offset that is not a number in range is
    // refused before the duplicate checks, and RefusedEntry() names its box.
    OkResult Ok();
    // Leaves the work copy as it was.
    void Cancel();

    const clsRig_Ch& Channel() const { return channel_; }
    bool PushCancel() const { return pushCancel_; }
    std::int16_t WriteChNo() const { return writeChNo_; }
    const std::string& Message() const { return message_; }
    std::optional<Field> RefusedEntry() const { return refusedEntry_; }

private:
    static std::int16_t ItemOf(Field field);
    bool IsShortModeList() const;
    bool FrequencyEmptied() const;
    void FillSteps();
    void FillModes();
    void FillSkips();
    bool ChannelTaken(std::int16_t memoryChNo) const;
    OkResult RefuseEntry(Field field, const std::string& reason);
    void Store(std::int32_t freqOp);

    clsRig_Master& master_;
    ChannelRef at_;
    clsRig_Ch channel_;
    std::int16_t newChNo_ = 0;
    bool selectChEnable_ = false;
    bool pushCancel_ = false;
    std::int16_t writeChNo_ = 0;
    std::string message_;
    std::optional<Field> refusedEntry_;
    std::array<std::string, kFieldCount> texts_{};
    std::array<int, kFieldCount> selections_{};
    std::array<std::vector<std::string>, kFieldCount> entries_{};
    std::vector<std::int16_t> stepOfPosition_;
};
