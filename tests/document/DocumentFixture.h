// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "support/TempFolder.h"

#include "document/TessarnDocument.h"
#include "model/clsRig_Master.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Remembers every change the document reports.
class RecordingListener : public IDocumentListener {
public:
    void DocumentChanged(const DocumentEvent& event) override {
        seen.push_back(event.what);
        events.push_back(event);
    }
    std::vector<DocumentChange> seen;
    std::vector<DocumentEvent> events;
};

// A document on its own master, started for radio version 1 with the factory image, with a
// listener and a temporary folder for its files.
class DocumentTest : public ::testing::Test {
protected:
    static constexpr std::int32_t k2mBase = 14500000; // 145.000 MHz in 10 Hz units
    static constexpr std::int32_t kStep = 2500;       // 25 kHz

    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        StartVersion(document, 1);
        document.setListener(&listener);
    }

    static void StartVersion(TessarnDocument& doc, std::int16_t version) {
        doc.Master().MatrixObj().setMtxVerNo(version);
        doc.Master().Init_MakeInitial();
    }

    clsZazEeprom& image() { return document.Master().Radio().eepImage; }

    static clsZazEeprom Copy(const clsZazEeprom& source) {
        clsZazEeprom copy;
        copy.CopyFrom(source);
        return copy;
    }

    // Memory channel n in use at that frequency, in no bank, written on the record only.
    static void PutChannel(clsRig_Master& master, std::int16_t n, std::int32_t frequency) {
        clsRig_Ch& c = master.Channel(ChannelRef::Memory(n));
        c.setAppearCh(true);
        c.setFreqOp_Pure(frequency);
        c.setBank_Pure(18);
        c.setBankCh_Pure(0);
    }

    // The undoable command "Put n" that fills memory channel n.
    bool ChangeChannel(std::int16_t n, std::int32_t frequency) {
        return document.Change("Put " + std::to_string(n), [&](clsRig_Master& master) {
            PutChannel(master, n, frequency);
            return true;
        });
    }

    // The image a fresh master of the same version makes of this one: decoded and encoded.
    clsZazEeprom Reencoded(const clsZazEeprom& source) {
        clsRig_Master other;
        other.MatrixObj().setMtxVerNo(document.Master().MatrixObj().MtxVerNo());
        other.Init_MakeInitial();
        other.Radio().eepImage.CopyFrom(source);
        other.ReadFromEep();
        other.WriteToEep();
        return Copy(other.Radio().eepImage);
    }

    TempFolder folder;
    TessarnDocument document;
    RecordingListener listener;
};

// Lets gtest print an image as a short note instead of 11584 bytes.
inline void PrintTo(const clsZazEeprom& image, std::ostream* os) {
    *os << "image of " << image.eeSize() << " bytes";
}
inline bool operator==(const clsZazEeprom& a, const clsZazEeprom& b) {
    return a.IsSameAs(b);
}
