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

    // The clone sequence at work: only a successful read replaces the working image.
    void Read(bool succeeded) {
        document.BeginRead();
        if (succeeded)
            image().CopyFrom(fromRadio);
        document.ApplyRead(succeeded);
    }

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
    EXPECT_EQ(document.Master().Channel(ChannelRef::Memory(30)).FreqOp_Pure(), k2mBase + 30 * kStep);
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

TEST_F(DocumentCloneTest, FailedReadChangesNothing) {
    const std::string path = folder.file("mine.kln");
    ASSERT_EQ(document.Save(path), 0);
    ASSERT_TRUE(ChangeChannel(40, k2mBase));
    const clsZazEeprom before = Copy(image());
    listener.seen.clear();

    Read(false);

    EXPECT_EQ(image(), before);
    EXPECT_EQ(document.Master().Channel(ChannelRef::Memory(40)).FreqOp_Pure(), k2mBase);
    EXPECT_EQ(document.FileName(), path);
    EXPECT_EQ(document.UndoLabel(), "Put 40");
    EXPECT_FALSE(document.CanRedo());
    EXPECT_TRUE(listener.seen.empty());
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
