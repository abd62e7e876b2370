// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/Banks.h"
#include "base/ChannelRef.h"
#include "channel/ChannelContext.h"
#include "channel/FreqText.h"

#include <cstdint>
#include <string>

class clsRig_Matrix;

// One channel as the user sees and edits it: a VFO band, memory channel, program-scan edge,
// call channel or TV channel (ChIdent). Assignments store the value as given and then repair
// the record (Heal); reading a field never fails, out-of-range values read back as safe ones,
// and a channel not in use (AppearCh false) reads back as an empty channel.
// A copyable value; the context (band plan, bank table) is owned elsewhere.
class clsRig_Ch {
public:
    // Kinds of frequency for Conv_Freq_StrToLong and AdjustFreq.
    static constexpr std::int16_t kFreqKindOp = 0;  // operating frequency
    static constexpr std::int16_t kFreqKindDup = 1; // duplex offset

    // ChIdent values besides the VFO bands 0–9.
    static constexpr std::int16_t kIdentMemory = 10;
    static constexpr std::int16_t kIdentFirstEdgePair = 12;
    static constexpr std::int16_t kIdentEdge = 13;
    static constexpr std::int16_t kIdentCall = 14;
    static constexpr std::int16_t kIdentTv = 15;

    static constexpr std::int16_t kNoBank = Banks::kNoBank;
    static constexpr std::int16_t kFreeBankSlot = Banks::kFreeSlot;

    // The highest operating frequency and duplex offset a record holds, in 10 Hz units.
    static constexpr std::int32_t kHighestFreq = FreqText::kMaxOperating;    // 999.990 MHz
    static constexpr std::int32_t kHighestDupFreq = FreqText::kMaxOffset;    // 159.995 MHz

    explicit clsRig_Ch(const ChannelContext* context = nullptr);

    std::string Conv_Freq_LongToStr(std::int32_t frequency) const;
    // A typed frequency text (FreqText::ReadTyped) snapped to the raster of its band, or why
    // it is refused.
    FreqText::Reading Conv_Freq_StrToLong(const std::string& text, std::int16_t kind) const;
    std::int32_t AdjustFreq(std::int32_t frequency, std::int16_t kind) const;

    bool CopyEnabledFrom(const clsRig_Ch* source) const;
    void CopyFull(const clsRig_Ch& source);
    void CopyData(const clsRig_Ch& source);
    bool operator==(const clsRig_Ch&) const = default;

    // The duplicate checks of the channel edited at that row. While a bank row is edited:
    // whether some bank slot holds the memory channel already. While a memory row is edited:
    // whether another memory channel than the row's holds that bank slot. Any other list (or a
    // record without a bank table): false.
    bool Ch_Double_Check(std::int16_t memoryChNo, const ChannelRef& editedAt) const;
    bool Bank_Double_Check(std::int16_t bank, std::int16_t bankCh,
                           const ChannelRef& editedAt) const;

    std::int16_t ChIdent() const { return chIdent_; }
    void setChIdent(std::int16_t value);
    bool Usable() const;
    // Whether the grid item applies to a list of that type (not to the record's own kind).
    static bool ItemExistsBase(std::int16_t item, std::int16_t listType);
    bool ClearEnable() const;
    bool IsLegalFreqOp() const;
    std::int16_t Ref_FreqOp() const;
    std::int16_t Ref_FreqDup() const;
    std::int16_t UsableRefFreq(std::int32_t frequency, std::int16_t band) const;

    bool AppearCh() const { return appearCh_; }
    void setAppearCh(bool value);

    std::int32_t FreqOp_Pure() const { return freqOp_; }
    std::int16_t FreqOpRef_Pure() const;
    std::int16_t DupDir_Pure() const;
    std::int32_t FreqDup_Pure() const;
    std::int16_t FreqDupRef_Pure() const;
    std::string Name() const;
    std::int16_t TsNo_Pure() const;
    std::int16_t ToneMode_Pure() const;
    std::int16_t DtcsMode_Pure() const;
    std::int16_t DtcsCodeNo_Pure() const;
    std::int16_t RptToneNo_Pure() const;
    std::int16_t CtcssToneNo_Pure() const;
    std::int16_t Bank_Pure() const;
    std::int16_t BankCh_Pure() const;
    std::int16_t ModeNo_Pure() const;
    std::int16_t TvModeNo_Pure() const;
    std::int16_t SkipM_Pure() const;
    std::int16_t SkipT_Pure() const;

    void setFreqOp_Pure(std::int32_t value);
    void setFreqOpRef_Pure(std::int16_t value);
    void setDupDir_Pure(std::int16_t value);
    void setFreqDup_Pure(std::int32_t value);
    void setFreqDupRef_Pure(std::int16_t value);
    void setName(const std::string& value);
    void setTsNo_Pure(std::int16_t value);
    void setToneMode_Pure(std::int16_t value);
    void setDtcsMode_Pure(std::int16_t value);
    void setDtcsCodeNo_Pure(std::int16_t value);
    void setRptToneNo_Pure(std::int16_t value);
    void setCtcssToneNo_Pure(std::int16_t value);
    void setBank_Pure(std::int16_t value);
    void setBankCh_Pure(std::int16_t value);
    void setModeNo_Pure(std::int16_t value);
    void setTvModeNo_Pure(std::int16_t value);
    void setSkipM_Pure(std::int16_t value);
    void setSkipT_Pure(std::int16_t value);

    std::string FreqOp_String() const;
    std::string FreqDup_String() const;
    std::string DupDir_String() const;
    std::string TsNo_String() const;
    std::string ToneMode_String() const;
    std::string DtcsMode_String() const;
    std::string DtcsCodeNo_String() const;
    std::string RptToneNo_String() const;
    std::string CtcssToneNo_String() const;
    std::string Bank_String() const;
    std::string BankCh_String() const;
    std::string ModeNo_String() const;
    std::string TvModeNo_String() const;
    std::string SkipM_StrList() const;
    std::string SkipM_StrMenu() const;
    std::string SkipT_StrList() const;
    std::string SkipT_StrMenu() const;

    // Snaps and clamps the frequencies and drops steps and modes the band lacks; does nothing
    // while the channel is not in use.
    void Heal();
    // Empties the channel when its operating frequency is not legal.
    void FullCare();

private:
    const clsRig_Matrix& Matrix() const;
    bool IsTv() const { return chIdent_ == kIdentTv; }
    std::int16_t InUseOr(std::int16_t value, std::int16_t whenEmpty) const;
    std::int16_t StepBaseOf(bool offset) const;
    bool HealPass();
    std::int16_t RepairedStep(std::int16_t band) const;
    std::int16_t RepairedMode() const;

    const ChannelContext* context_ = nullptr;

    std::int16_t chIdent_ = 0;
    bool appearCh_ = false;
    std::int32_t freqOp_ = 0;
    std::int16_t freqOpRef_ = 0;
    std::int16_t dupDir_ = 0;
    std::int32_t freqDup_ = 0;
    std::int16_t freqDupRef_ = 0;
    std::string name_;
    std::int16_t tsNo_ = 0;
    std::int16_t toneMode_ = 0;
    std::int16_t dtcsMode_ = 0;
    std::int16_t dtcsCodeNo_ = 0;
    std::int16_t rptToneNo_ = 0;
    std::int16_t ctcssToneNo_ = 0;
    std::int16_t bank_ = 0;
    std::int16_t bankCh_ = 0;
    std::int16_t modeNo_ = 0;
    std::int16_t tvModeNo_ = 0;
    std::int16_t skipM_ = 0;
    std::int16_t skipT_ = 0;
};
