// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentFixture.h"

#include "clonefile/CloneFileResult.h"

#include <functional>

namespace {

using Changes = std::vector<DocumentChange>;

// ---- New, Load, Save

TEST_F(DocumentTest, NewGivesTheFactoryImageWithoutFileEditsOrHistory) {
    // Saving, then changing and undoing, leaves a file name and a redo step that New must clear.
    ASSERT_EQ(document.Save(folder.file("a.kln")), 0);
    ASSERT_TRUE(ChangeChannel(3, k2mBase));
    ASSERT_TRUE(document.Undo());
    // Cleared so that only New's own notification is compared below.
    listener.seen.clear();

    document.New();

    // A second document started the same way supplies the factory image to compare against.
    TessarnDocument fresh;
    StartVersion(fresh, 1);
    EXPECT_EQ(image(), fresh.Master().Radio().eepImage);
    EXPECT_FALSE(document.Master().Channel(ChannelRef::Memory(3)).AppearCh());
    EXPECT_EQ(document.FileName(), "");
    EXPECT_FALSE(document.Edited());
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.CanRedo());
    // New reports a single Replaced, and nothing else.
    EXPECT_EQ(listener.seen, Changes{DocumentChange::Replaced});
}

TEST_F(DocumentTest, SaveThenLoadBringsTheSameDocumentBackWithAFreshHistory) {
    ASSERT_TRUE(ChangeChannel(7, k2mBase + kStep));
    const clsZazEeprom saved = Copy(image());
    const std::string path = folder.file("saved.kln");
    ASSERT_EQ(document.Save(path), 0);
    EXPECT_EQ(document.FileName(), path);
    EXPECT_FALSE(document.Edited());
    EXPECT_TRUE(document.CanUndo()) << "saving is no reason to forget the history";

    // New in between makes sure the image checked below really comes from the file.
    document.New();
    listener.seen.clear();
    ASSERT_EQ(document.Load(path), 0);

    EXPECT_EQ(image(), saved);
    EXPECT_EQ(document.Master().Channel(ChannelRef::Memory(7)).FreqOp_Pure(), k2mBase + kStep);
    EXPECT_EQ(document.FileName(), path);
    EXPECT_FALSE(document.Edited());
    // Load starts a fresh history, unlike Save.
    EXPECT_FALSE(document.CanUndo());
    EXPECT_EQ(listener.seen, Changes{DocumentChange::Replaced});
}

// PutChannel changes only the record, so the saved file holds channel 12 only if Save encodes the
// records into the image first; a separate document loads the file to check this.
TEST_F(DocumentTest, SaveEncodesTheRecordsFirst) {
    // A record changed without a command still reaches the file.
    PutChannel(document.Master(), 12, k2mBase + 4 * kStep);
    const std::string path = folder.file("records.kln");
    ASSERT_EQ(document.Save(path), 0);

    TessarnDocument reader;
    StartVersion(reader, 1);
    ASSERT_EQ(reader.Load(path), 0);
    EXPECT_EQ(reader.Master().Channel(ChannelRef::Memory(12)).FreqOp_Pure(), k2mBase + 4 * kStep);
}

struct BadFileCase {
    const char* what;
    // A null function means no file is written, so Load gets a path that does not exist.
    std::function<std::string(const std::string& good)> text; // nullptr: no file at all
    // The CloneFileResult code that Load must return for this file.
    std::int16_t code;
};

// Everything of a valid file but its last data line: the reader has written most of the image.
std::string WithoutLastLine(const std::string& good) {
    // Starting the search at size - 2 skips the file's final LF, so end is the LF that closes the
    // line before the last; e.g. "A\nB\n" gives rfind at 1 and keeps "A\n". With no earlier LF,
    // end is npos, end + 1 wraps to 0 and the result is empty.
    const auto end = good.rfind('\n', good.size() - 2);
    return good.substr(0, end + 1);
}

// A valid file with one late data line spoilt, after most of the image was read.
std::string WithLateBadLine(const std::string& good) {
    std::string text = WithoutLastLine(good);
    // The last line is replaced by one the loader must reject, which LoadFailureTest expects as
    // kIllegalData.
    return text + "2D20:zz\n";
}

// gtest prints a failing parameter through this, by its label.
void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.what;
}

class LoadFailureTest : public DocumentTest, public ::testing::WithParamInterface<BadFileCase> {};

// A failed load leaves the image byte for byte, the records, the file name, the edited flag
// and the history as they were, and tells nobody.
TEST_P(LoadFailureTest, LeavesTheDocumentAsItWas) {
    // A good file of another document, so that a partly read image would differ from ours.
    TessarnDocument other;
    StartVersion(other, 1);
    // Channels 3 to 399 are filled only in the other document, so any part of its image that a
    // failed load left behind would show, for example in channel 3.
    ASSERT_TRUE(other.Change("fill", [](clsRig_Master& master) {
        for (std::int16_t n = 3; n < 400; ++n)
            PutChannel(master, n, k2mBase + n * kStep);
        return true;
    }));
    const std::string good = folder.file("good.kln");
    ASSERT_EQ(other.Save(good), 0);

    const std::string ours = folder.file("ours.kln");
    // Saving gives our document a file name, and the change after it makes it edited with "Put
    // 450" on top of its history.
    ASSERT_EQ(document.Save(ours), 0);
    ASSERT_TRUE(ChangeChannel(450, k2mBase));
    const clsZazEeprom before = Copy(image());
    listener.seen.clear();

    const std::string bad = folder.file("bad.kln");
    if (GetParam().text)
        TempFolder::write(bad, GetParam().text(TempFolder::read(good)));
    // The Missing case wrote no file, so bad does not exist.
    EXPECT_EQ(document.Load(bad), GetParam().code);

    EXPECT_EQ(image(), before);
    EXPECT_FALSE(document.Master().Channel(ChannelRef::Memory(3)).AppearCh());
    EXPECT_EQ(document.Master().Channel(ChannelRef::Memory(450)).FreqOp_Pure(), k2mBase);
    EXPECT_EQ(document.FileName(), ours);
    EXPECT_TRUE(document.Edited());
    EXPECT_EQ(document.UndoLabel(), "Put 450");
    EXPECT_EQ(listener.seen, Changes{});
}

// The last argument names each instance after its label, so each label must be a valid test name
// without spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadFailureTest,
    ::testing::Values(
        BadFileCase{"Missing", nullptr, CloneFileResult::kCannotOpen},
        BadFileCase{"Empty", [](const std::string&) { return std::string(); },
                    CloneFileResult::kReadError},
        BadFileCase{"WrongModel", [](const std::string& good) { return "9999" + good.substr(4); },
                    CloneFileResult::kIllegalData},
        BadFileCase{"LateBadLine", WithLateBadLine, CloneFileResult::kIllegalData},
        BadFileCase{"LastLineMissing", WithoutLastLine, CloneFileResult::kNotEnoughData}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return info.param.what; });

TEST_F(DocumentTest, FailedSaveKeepsFileNameAndEditedFlag) {
    const std::string path = folder.file("first.kln");
    ASSERT_EQ(document.Save(path), 0);
    ASSERT_TRUE(ChangeChannel(1, k2mBase));
    const clsZazEeprom before = Copy(image());
    listener.seen.clear();

    // The folder does not exist, so the file cannot be created.
    EXPECT_EQ(document.Save(folder.file("no-such-folder/x.kln")), CloneFileResult::kCannotCreate);

    EXPECT_EQ(document.FileName(), path);
    EXPECT_TRUE(document.Edited());
    EXPECT_EQ(image(), before);
    EXPECT_EQ(listener.seen, Changes{});
}

// ---- Changes

TEST_F(DocumentTest, AcceptedChangeLeavesRecordsAndImageAgreeing) {
    const clsZazEeprom before = Copy(image());
    ASSERT_TRUE(ChangeChannel(20, k2mBase + 2 * kStep));

    // The change must reach the image, not only the records.
    EXPECT_FALSE(image() == before);
    // A fresh master decoding and re-encoding the image gives it back unchanged, so the records
    // and the image agree.
    EXPECT_EQ(image(), Reencoded(image()));
    EXPECT_EQ(document.Master().Channel(ChannelRef::Memory(20)).FreqOp_Pure(), k2mBase + 2 * kStep);
    EXPECT_TRUE(document.Edited());
    EXPECT_EQ(document.UndoLabel(), "Put 20");
    EXPECT_EQ(listener.seen, Changes{DocumentChange::Edited});
}

// One change encodes the records once and decodes them once, and leaves them exactly what
// decoding the image gives: channel 21 loses the bank slot channel 20 took first.
TEST_F(DocumentTest, ChangeSettlesRecordsAndImageInOnePassEachWay) {
    // Passes are compared as differences, since setup has already run passes of its own.
    const clsRig_Master::CodecPasses before = document.Master().Passes();
    ASSERT_TRUE(document.Change("Both", [](clsRig_Master& master) {
        for (const std::int16_t n : {20, 21}) {
            PutChannel(master, n, k2mBase + n * kStep);
            // Both channels ask for bank 0; after the change, channel 20 keeps it and channel 21
            // goes back to 18, the value PutChannel uses for no bank.
            master.Channel(ChannelRef::Memory(n)).setBank_Pure(0);
        }
        return true;
    }));

    EXPECT_EQ(document.Master().Passes().encodes - before.encodes, 1);
    EXPECT_EQ(document.Master().Passes().decodes - before.decodes, 1);
    EXPECT_EQ(document.Master().Channel(ChannelRef::Memory(20)).Bank_Pure(), 0);
    EXPECT_EQ(document.Master().Channel(ChannelRef::Memory(21)).Bank_Pure(), 18);
    EXPECT_EQ(image(), Reencoded(image()));
}

TEST_F(DocumentTest, RefusedChangeRollsImageAndRecordsBackExactly) {
    ASSERT_TRUE(ChangeChannel(5, k2mBase));
    // Clearing the flag lets the test see that a refused change does not set it again.
    document.setEdited(false);
    const clsZazEeprom before = Copy(image());
    listener.seen.clear();

    const bool accepted = document.Change("Refused", [](clsRig_Master& master) {
        PutChannel(master, 5, k2mBase + 9 * kStep);
        PutChannel(master, 6, k2mBase + 8 * kStep);
        master.Set1Ch(master.Channel(ChannelRef::Memory(6)), 1, 6); // already in the image, too
        // Raw bytes written straight into the image must be rolled back as well.
        static_cast<void>(master.Radio().eepImage.FillBlock(0x2D20, 'X', 16));
        return false;
    });

    EXPECT_FALSE(accepted);
    EXPECT_EQ(image(), before);
    EXPECT_EQ(document.Master().Channel(ChannelRef::Memory(5)).FreqOp_Pure(), k2mBase);
    EXPECT_FALSE(document.Master().Channel(ChannelRef::Memory(6)).AppearCh());
    EXPECT_FALSE(document.Edited());
    EXPECT_EQ(document.UndoLabel(), "Put 5");
    EXPECT_EQ(listener.seen, Changes{});
}

// ---- Undo and redo

TEST_F(DocumentTest, UndoAndRedoRestoreEveryStepByteForByte) {
    // images[k] is the image after k changes; the changes put channels 3 to 6, so step k is
    // labelled "Put k+2".
    std::vector<clsZazEeprom> images{Copy(image())};
    for (std::int16_t n = 3; n <= 6; ++n) {
        ASSERT_TRUE(ChangeChannel(n, k2mBase + n * kStep));
        images.push_back(Copy(image()));
    }
    document.setEdited(false);

    // Runs step from 4 down to 1: undoing "Put 6" must give images[3], and so on back to
    // images[0].
    for (std::size_t step = images.size() - 1; step > 0; --step) {
        EXPECT_EQ(document.UndoLabel(), "Put " + std::to_string(step + 2));
        ASSERT_TRUE(document.Undo());
        EXPECT_EQ(image(), images[step - 1]) << "after undoing step " << step;
        EXPECT_EQ(document.RedoLabel(), "Put " + std::to_string(step + 2));
        // The flag was cleared at the last step, so every position before it counts as edited.
        EXPECT_TRUE(document.Edited());
    }
    EXPECT_FALSE(document.Master().Channel(ChannelRef::Memory(3)).AppearCh())
        << "the records follow the image";
    // With nothing left to undo, Undo returns false and leaves the image alone.
    EXPECT_FALSE(document.Undo());
    EXPECT_EQ(image(), images.front());

    for (std::size_t step = 1; step < images.size(); ++step) {
        ASSERT_TRUE(document.Redo());
        EXPECT_EQ(image(), images[step]) << "after redoing step " << step;
    }
    EXPECT_EQ(document.Master().Channel(ChannelRef::Memory(6)).FreqOp_Pure(), k2mBase + 6 * kStep);
    EXPECT_FALSE(document.Redo());
    EXPECT_EQ(document.RedoLabel(), "");
}

// The window shows where an undone or redone change was made; a refused change leaves no step.
TEST_F(DocumentTest, UndoAndRedoNameThePlaceOfTheirStep) {
    const ChangePlace first{7, {2, 3}};
    const ChangePlace second{12, {0}};
    auto put = [&](const ChangePlace& place, std::int16_t n, bool accept) {
        return document.Change("Put", place, [&](clsRig_Master& master) {
            PutChannel(master, n, k2mBase);
            return accept;
        });
    };
    ASSERT_TRUE(put(first, 3, true));
    ASSERT_TRUE(put(second, 4, true));
    // A refused change returns false and leaves no step, so the first undo below reaches second.
    ASSERT_FALSE(put(ChangePlace{9, {1}}, 5, false));
    EXPECT_FALSE(document.LastUndonePlace().Known()) << "nothing undone yet";

    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.LastUndonePlace(), second);
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.LastUndonePlace(), first);
    ASSERT_TRUE(document.Redo());
    // Redo reports the place of the step it redid, here first again.
    EXPECT_EQ(document.LastUndonePlace(), first);
    ASSERT_TRUE(ChangeChannel(6, k2mBase)); // no place given
    ASSERT_TRUE(document.Undo());
    // A change made without a place reports an unknown place when undone.
    EXPECT_FALSE(document.LastUndonePlace().Known());
    document.New();
    EXPECT_FALSE(document.LastUndonePlace().Known());
}

// "Edited" is where the history stands against the position of the last New, Load or Save.
TEST_F(DocumentTest, UndoAndRedoBackToTheSavedPositionLeaveTheDocumentUnedited) {
    const std::string path = folder.file("saved.kln");
    struct Case {
        const char* what;
        std::function<void()> run;
        bool edited;
    };
    const std::vector<Case> cases = {
        {"edit, undo back to Load",
         [&] {
             ASSERT_EQ(document.Load(path), 0);
             ASSERT_TRUE(ChangeChannel(3, k2mBase));
             ASSERT_TRUE(document.Undo());
         },
         false},
        {"edit, save, edit, undo back to Save",
         [&] {
             ASSERT_TRUE(ChangeChannel(3, k2mBase));
             ASSERT_EQ(document.Save(path), 0);
             ASSERT_TRUE(ChangeChannel(4, k2mBase + kStep));
             ASSERT_TRUE(document.Undo());
         },
         false},
        {"edit, save, undo past the save",
         [&] {
             ASSERT_TRUE(ChangeChannel(3, k2mBase));
             ASSERT_EQ(document.Save(path), 0);
             ASSERT_TRUE(document.Undo());
         },
         true},
        {"edit, save, undo, redo back to Save",
         [&] {
             ASSERT_TRUE(ChangeChannel(3, k2mBase));
             ASSERT_EQ(document.Save(path), 0);
             ASSERT_TRUE(document.Undo());
             ASSERT_TRUE(document.Redo());
         },
         false},
        {"undo back from New, then a new edit where the saved position was",
         [&] {
             document.New();
             ASSERT_TRUE(ChangeChannel(3, k2mBase));
             ASSERT_TRUE(ChangeChannel(4, k2mBase));
             ASSERT_EQ(document.Save(path), 0);
             ASSERT_TRUE(document.Undo());
             // The new change drops the redo steps, the saved position among them, so undoing can
             // no longer return to it.
             ASSERT_TRUE(ChangeChannel(5, k2mBase)); // forgets the saved step
             ASSERT_TRUE(document.Undo());
         },
         true},
        {"a read is undone back to Load",
         [&] {
             ASSERT_EQ(document.Load(path), 0);
             document.BeginRead();
             // ApplyRead is an undoable step of its own, so one undo returns to the position Load
             // set.
             document.ApplyRead(Copy(image()));
             ASSERT_TRUE(document.Undo());
         },
         false},
    };
    // Saving first gives the cases a file to load; the cases that save overwrite it.
    ASSERT_EQ(document.Save(path), 0);
    for (const Case& c : cases) {
        c.run();
        EXPECT_EQ(document.Edited(), c.edited) << c.what;
        // New between cases resets the history and the edited flag for the next case.
        document.New();
    }
}

TEST_F(DocumentTest, NewChangeForgetsTheRedoSteps) {
    ASSERT_TRUE(ChangeChannel(0, k2mBase));
    ASSERT_TRUE(ChangeChannel(1, k2mBase + kStep));
    ASSERT_TRUE(document.Undo());
    ASSERT_TRUE(document.CanRedo());

    // A new change after an undo discards the redo step "Put 1".
    ASSERT_TRUE(ChangeChannel(2, k2mBase + 2 * kStep));

    EXPECT_FALSE(document.CanRedo());
    EXPECT_EQ(document.UndoLabel(), "Put 2");
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.UndoLabel(), "Put 0");
}

TEST_F(DocumentTest, HistoryKeepsTheLastHundredSteps) {
    constexpr std::int16_t kChanges = 105;
    std::vector<clsZazEeprom> images{Copy(image())};
    for (std::int16_t n = 0; n < kChanges; ++n) {
        ASSERT_TRUE(ChangeChannel(n, k2mBase + n * kStep));
        images.push_back(Copy(image()));
    }

    int undone = 0;
    while (document.Undo())
        ++undone;

    // 105 changes with room for 100 steps: the first 5 are forgotten, so undo stops at the image
    // after 5 changes.
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(image(), images[kChanges - 100]);
    // The next redo is the sixth change, which put channel 5 because n starts at 0.
    EXPECT_EQ(document.RedoLabel(), "Put 5");
}

// ---- Listener

struct NotifyCase {
    const char* what;
    std::function<void(TessarnDocument&, const std::string& folder)> run;
    std::vector<DocumentChange> expected;
};

void PrintTo(const NotifyCase& c, std::ostream* os) {
    *os << c.what;
}

class NotifyTest : public DocumentTest, public ::testing::WithParamInterface<NotifyCase> {};

// Saving and then making one change gives Load a file and Undo a step, and it leaves the redo list
// empty.
TEST_P(NotifyTest, TellsTheListenerWhatChanged) {
    const std::string saved = folder.file("saved.kln");
    ASSERT_EQ(document.Save(saved), 0);
    ASSERT_TRUE(ChangeChannel(0, k2mBase));
    listener.seen.clear();

    // The folder path lets the cases build the file names they load and save.
    GetParam().run(document, folder.path().string());

    EXPECT_EQ(listener.seen, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, NotifyTest,
    ::testing::Values(NotifyCase{"New",
                                 [](TessarnDocument& d, const std::string&) { d.New(); },
                                 {DocumentChange::Replaced}},
                      NotifyCase{"Load",
                                 [](TessarnDocument& d, const std::string& f) {
                                     static_cast<void>(d.Load(f + "/saved.kln"));
                                 },
                                 {DocumentChange::Replaced}},
                      NotifyCase{"Save",
                                 [](TessarnDocument& d, const std::string& f) {
                                     static_cast<void>(d.Save(f + "/other.kln"));
                                 },
                                 {DocumentChange::Saved}},
                      NotifyCase{"UndoThenRedo",
                                 [](TessarnDocument& d, const std::string&) {
                                     static_cast<void>(d.Undo());
                                     // Redo reports Undone as well, so this case expects two
                                     // Undone.
                                     static_cast<void>(d.Redo());
                                 },
                                 {DocumentChange::Undone, DocumentChange::Undone}},
                      NotifyCase{"RedoWithNothingToRedo",
                                 [](TessarnDocument& d, const std::string&) {
                                     // The setup left nothing to redo, so Redo returns false and
                                     // reports nothing.
                                     static_cast<void>(d.Redo());
                                 },
                                 {}},
                      NotifyCase{"SuccessfulRead",
                                 [](TessarnDocument& d, const std::string&) {
                                     d.BeginRead();
                                     clsZazEeprom read;
                                     read.CopyFrom(d.Master().Radio().eepImage);
                                     // A read that brings back an identical image still reports
                                     // Replaced.
                                     d.ApplyRead(read);
                                 },
                                 {DocumentChange::Replaced}},
                      NotifyCase{"FailedRead",
                                 [](TessarnDocument& d, const std::string&) {
                                     d.BeginRead();
                                     // An abandoned read whose check touched nothing reports
                                     // nothing.
                                     d.AbandonRead();
                                 },
                                 {}},
                      NotifyCase{"Write",
                                 [](TessarnDocument& d, const std::string&) {
                                     d.BeginWrite();
                                     // A write neither changes the document nor reports anything.
                                     d.EndWrite();
                                 },
                                 {}}),
    [](const ::testing::TestParamInfo<NotifyCase>& info) { return info.param.what; });

TEST_F(DocumentTest, NoListenerIsFine) {
    // With the listener unhooked, changes must still succeed, and the old listener hears nothing.
    document.setListener(nullptr);
    ASSERT_TRUE(ChangeChannel(0, k2mBase));
    EXPECT_EQ(listener.seen, Changes{});
}

} // namespace
