// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentFixture.h"

namespace {

// What a clone read puts into the working image: the image of another radio's document.
class DocumentCloneTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        TessarnDocument radio;
        StartVersion(radio, 1);
        ASSERT_TRUE(radio.Change("radio", [](clsRig_Master& master) {
            PutChannel(master, 30, k2mBase + 30 * kStep);
            return true;
        }));
        fromRadio = Copy(radio.Master().Radio().eepImage);
    }

    // The clone service at work: the image a read brought becomes the document only when the
    // read succeeded. Before the data, the read's check of the radio took over the radio's
    // expanded receive, into the band plan and one bit of the working image.
    void Read(bool succeeded, bool radioExpanded = false) {
        document.BeginRead();
        if (radioExpanded) {
            document.Master().MatrixObj().setMtxExpOn(1);
            static_cast<void>(image().WriteBit(kOptionByte, kExpandedBit, true));
        }
        if (succeeded)
            document.ApplyRead(fromRadio);
        else
            document.AbandonRead();
    }

    static constexpr std::int32_t kOptionByte = 0x2A9E;
    static constexpr std::int16_t kExpandedBit = 2;

    clsZazEeprom fromRadio;
};

TEST_F(DocumentCloneTest, SuccessfulReadBecomesTheDocumentAndCanBeUndone) {
    const std::string path = folder.file("mine.kln");
    ASSERT_EQ(document.Save(path), 0);
    ASSERT_TRUE(ChangeChannel(40, k2mBase));
    // An edit on the records that no command has encoded yet is kept for undo, too.
    PutChannel(document.Master(), 41, k2mBase + kStep);
    document.setEdited(false);

    Read(true);

    EXPECT_EQ(image(), fromRadio);
    EXPECT_EQ(document.Master().Channel(ChannelRef::Memory(30)).FreqOp_Pure(),
              k2mBase + 30 * kStep);
    EXPECT_FALSE(document.Master().Channel(ChannelRef::Memory(40)).AppearCh());
    EXPECT_TRUE(document.Edited());
    EXPECT_EQ(document.FileName(), "");
    EXPECT_EQ(document.UndoLabel(), "Read");

    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.Master().Channel(ChannelRef::Memory(40)).FreqOp_Pure(), k2mBase);
    EXPECT_EQ(document.Master().Channel(ChannelRef::Memory(41)).FreqOp_Pure(), k2mBase + kStep);
    EXPECT_FALSE(document.Master().Channel(ChannelRef::Memory(30)).AppearCh());
    EXPECT_EQ(document.UndoLabel(), "Put 40");
    ASSERT_TRUE(document.Redo());
    EXPECT_EQ(image(), fromRadio);
}

// A read that did not succeed leaves the document as it was, the bit its check set in the image
// included; the band plan keeps what the radio said, and when that changed it the view is told.
TEST_F(DocumentCloneTest, FailedReadPutsBackWhatItsCheckTouched) {
    const std::string path = folder.file("mine.kln");
    ASSERT_EQ(document.Save(path), 0);
    ASSERT_TRUE(ChangeChannel(40, k2mBase));
    ASSERT_EQ(document.Master().MatrixObj().MtxExpOn(), 0);
    ASSERT_EQ(image().ReadBit(kOptionByte, kExpandedBit), 0);
    const clsZazEeprom before = Copy(image());
    for (const bool radioExpanded : {false, true}) {
        SCOPED_TRACE(radioExpanded ? "the radio has expanded receive" : "the same band plan");
        listener.seen.clear();

        Read(false, radioExpanded);

        EXPECT_EQ(image(), before);
        EXPECT_EQ(document.Master().Channel(ChannelRef::Memory(40)).FreqOp_Pure(), k2mBase);
        EXPECT_EQ(document.FileName(), path);
        EXPECT_EQ(document.UndoLabel(), "Put 40");
        EXPECT_FALSE(document.CanRedo());
        EXPECT_EQ(document.Master().MatrixObj().MtxExpOn(), radioExpanded ? 1 : 0);
        const std::vector<DocumentChange> told =
            radioExpanded ? std::vector<DocumentChange>{DocumentChange::BandPlan}
                          : std::vector<DocumentChange>{};
        EXPECT_EQ(listener.seen, told);
    }
}

TEST_F(DocumentCloneTest, WritePreparationNeverReachesTheDocument) {
    ASSERT_TRUE(ChangeChannel(40, k2mBase));
    // A record edited but not yet encoded is part of what is written, and of what comes back.
    PutChannel(document.Master(), 41, k2mBase + kStep);
    document.BeginWrite();
    const clsZazEeprom written = Copy(image());
    EXPECT_EQ(document.Master().Channel(ChannelRef::Memory(41)).FreqOp_Pure(), k2mBase + kStep);

    // The write preparation empties channels and rewrites radio-owned areas.
    document.Master().Channel(ChannelRef::Memory(40)).setAppearCh(false);
    document.Master().WriteToEep();
    static_cast<void>(image().FillBlock(0x2D00, 0xEE, 16));
    document.Master().Channel(ChannelRef::Memory(41)).setFreqOp_Pure(k2mBase + 7 * kStep);

    document.EndWrite();

    EXPECT_EQ(image(), written);
    EXPECT_EQ(document.Master().Channel(ChannelRef::Memory(40)).FreqOp_Pure(), k2mBase);
    EXPECT_EQ(document.Master().Channel(ChannelRef::Memory(41)).FreqOp_Pure(), k2mBase + kStep);
    EXPECT_EQ(document.UndoLabel(), "Put 40") << "a write is no change of the document";
}

} // namespace
