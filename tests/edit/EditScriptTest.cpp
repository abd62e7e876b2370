// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditFixture.h"

#include "edit/EditScript.h"

namespace {

using Outcome = EditScript::Outcome;

class EditScriptTest : public EditTest {
protected:
    EditScript script;
};

// NodeOf accepts names in any letter case and bare slot numbers. mem-n is slot 6 + n for n from 0
// to 4, so mem-4 gives 10. Slots that hold no channel list (5, 33) give no node, and so do names
// outside the lists, such as mem-5 and bank-I.
TEST_F(EditScriptTest, NodesByNameAndNumber) {
    const std::vector<std::pair<std::string, std::optional<std::int16_t>>> cases = {
        {"vfo-a", 2},           {"vfo-b", 3},         {"mem-0", 6},
        {"mem-4", 10},          {"bank-A", 12},       {"bank-Y", 29},
        {"scan-edge", 30},      {"call", 31},         {"tv", 32},
        {"BANK-a", 12},         {"Scan-Edge", 30},    {"7", 7},
        {"5", std::nullopt},    {"33", std::nullopt}, {"bank-I", std::nullopt},
        {"mem-5", std::nullopt}};
    for (const auto& [name, slot] : cases) {
        EXPECT_EQ(EditScript::NodeOf(name), slot) << name;
    }
}

// Trace: ch 3 gets 145.5 MHz in bank B slot 4 and is copied. The paste puts the copy in row 0 of
// mem-1, which is memory 100. Row 9 gets 433 MHz. The insert at row 0 shifts 3 to 4 and 9 to 10,
// and 10 is then deleted. The bank-C edit then takes memory 0, which the insert left blank.
TEST_F(EditScriptTest, ScriptOfSeveralOperationsRunsInOrder) {
    const std::vector<std::string> lines = {
        "edit mem-0 3 freq=145.5 dup=+Dup offset=0.6 tone=TSQL ctcss=88.5 name=club bank=B "
        "bankch=4",
        "copy mem-0 3",
        "paste mem-1 0",
        "edit mem-0 9 freq=433.0 polarity=BOTH R dtcs=023 skip=Program & Memory",
        "insert mem-0 0",
        "delete mem-0 10",
        "edit bank-C 0 freq=146.0",
    };
    // Each line is its own change, so each later line sees the records and image that the earlier
    // lines left.
    for (const std::string& line : lines) {
        const EditScript::Result result =
            InChange([&](clsRig_Master& m) { return script.Run(m, line); });
        EXPECT_EQ(result.outcome, Outcome::Done) << line << ": " << result.message;
    }
    const clsRig_Ch& moved = master.Channel(ChannelRef::Memory(4));
    // 145.5 MHz is stored as 14550000, in steps of 10 Hz. "club" comes back upper-cased, and
    // dup=+Dup is stored as 2.
    EXPECT_EQ(moved.FreqOp_Pure(), 14550000);
    EXPECT_EQ(moved.DupDir_Pure(), 2);
    EXPECT_EQ(moved.Name(), "CLUB");
    // Bank index 1 is B. Its slot 4 now points at memory 4 and not 3, so the bank slot followed
    // its channel through the insert.
    EXPECT_EQ(master.Bank_Used(1, 4), 4);
    // The pasted copy at memory 100 keeps the frequency but not the bank.
    EXPECT_EQ(master.Channel(ChannelRef::Memory(100)).FreqOp_Pure(), 14550000);
    EXPECT_EQ(master.Channel(ChannelRef::Memory(100)).Bank_Pure(), kNoBank);
    EXPECT_FALSE(master.Channel(ChannelRef::Memory(10))
                     .AppearCh());        // 9 went to 10 by the insert, then deleted
    EXPECT_EQ(master.Bank_Used(2, 0), 0); // the first free channel
    EXPECT_EQ(master.Channel(ChannelRef::Memory(0)).FreqOp_Pure(), 14600000);
}

// Memory 99 is in use, so the last row is not blank and the insert is refused. Memory 3 holds bank
// A slot 5, so bank=A bankch=5 is refused as used. Rows 5 and 6 are blank, so "set mem-0 5-6" has
// nothing to act on. The row and list numbers past 32 bits must be rejected whole. The control
// byte in "frob" is echoed back as the escaped text \x1b.
TEST_F(EditScriptTest, RefusedAndBadLinesChangeNothing) {
    PutMemory(99, 14550000);
    PutMemory(3, 14600000, 0, 5);
    struct Case {
        const char* line;
        Outcome outcome;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"clear vfo-a 2", Outcome::Refused, "clear is not available on this row"},
        {"paste mem-0 1", Outcome::Refused, "paste is not available on this row"},
        {"copy bank-A 5", Outcome::Refused, "copy is not available on this row"},
        {"edit vfo-a 2 name=X", Outcome::Refused,
         "the Edit Memory dialog has no name on this list"},
        {"edit call 0 bank=A", Outcome::Refused, "the Edit Memory dialog has no bank on this list"},
        {"edit mem-0 1 selectch=3", Outcome::Refused,
         "the Edit Memory dialog has no selectch on this list"},
        {"edit mem-0 1 ts=Auto", Outcome::Refused, "ts offers no \"Auto\" for this channel"},
        {"edit vfo-a 1 mode=WFM", Outcome::Refused, "mode offers no \"WFM\" for this channel"},
        {"edit mem-0 1 freq=145 bank=A bankch=5", Outcome::Refused, "Bank:A - CH:5  is used."},
        {"edit mem-0 1 freq=abc", Outcome::Refused,
         "Enter the frequency in MHz, for example 145.500."},
        {"edit mem-0 99 freq=5000", Outcome::Refused, "Enter a frequency of at most 999.990 MHz."},
        {"edit mem-0 99 offset=1e3", Outcome::Refused,
         "Enter the offset in MHz, for example 0.600."},
        {"edit vfo-a 2 freq=", Outcome::Refused,
         "Enter the frequency in MHz, for example 145.500."},
        {"insert mem-0 0", Outcome::Refused,
         "The last CH is not blank. Cannot insert a blank channel."},
        {"edit mem-0 1 colour=red", Outcome::BadLine, "unknown field \"colour\""},
        {"frob mem-0 1", Outcome::BadLine, "unknown operation \"frob\""},
        {"move mem-0 1", Outcome::BadLine, "move takes up or down after its rows"},
        {"move mem-0 99 down", Outcome::Refused, "move down is not available on this row"},
        {"sort mem-0 size", Outcome::BadLine, "sort takes freq, name or tone"},
        {"sort vfo-a freq", Outcome::Refused, "sort is not available on these rows"},
        {"copy mem-0 7-3", Outcome::BadLine, "row \"7-3\" is not one of the 100 rows of mem-0"},
        {"clear mem-0 1,98-100", Outcome::BadLine,
         "row \"1,98-100\" is not one of the 100 rows of mem-0"},
        {"paste mem-0 3-4", Outcome::BadLine, "paste works on one ROW"},
        {"unbank mem-0 3", Outcome::Refused, "unbank is not available on this row"},
        {"set mem-0 5-6 tone=TSQL", Outcome::Refused, "set is not available on these rows"},
        {"set mem-0 3 colour=red", Outcome::BadLine, "unknown field \"colour\""},
        {"set mem-0 3,99 ts=Auto", Outcome::Refused,
         "Tuning Step offers no \"Auto\" for these channels."},
        {"edit mem-0 100", Outcome::BadLine, "row \"100\" is not one of the 100 rows of mem-0"},
        // Would be row 3 and list 7 (mem-1) if cut to 32 bits.
        {"edit mem-0 4294967299", Outcome::BadLine,
         "row \"4294967299\" is not one of the 100 rows of mem-0"},
        {"edit 4294967303 0", Outcome::BadLine, "\"4294967303\" is not a channel list"},
        {"edit 4 0", Outcome::BadLine, "\"4\" is not a channel list"},
        {"clear mem-0", Outcome::BadLine, "an operation is \"COMMAND NODE ROW\""},
        // A second ROWS word is refused in every command, never ignored.
        {"sort mem-0 freq 0-9 20-29", Outcome::BadLine,
         "\"20-29\" is a second ROWS; give all the rows in one word, \"0-9,20-29\" (sorted "
         "together), or sort each range in an operation of its own"},
        {"sort mem-0 freq 0-9 up", Outcome::BadLine, "sort takes its key and one ROWS, not \"up\""},
        {"clear mem-0 0-9 20-29", Outcome::BadLine,
         "\"20-29\" is a second ROWS; give all the rows in one word, \"0-9,20-29\""},
        {"set mem-0 3 99 ts=9k", Outcome::BadLine,
         "\"99\" is a second ROWS; give all the rows in one word, \"3,99\""},
        {"move mem-0 3 5 up", Outcome::BadLine,
         "\"5\" is a second ROWS; give all the rows in one word, \"3,5\""},
        {"frob\x1b[2J mem-0 1", Outcome::BadLine, "unknown operation \"frob\\x1b[2J\""},
    };
    // The image is read once before the loop. Every case must leave it byte for byte, so no
    // refusal or bad line may write part of a change, and no case can affect the ones after it.
    const ByteString before = Image();
    for (const Case& c : cases) {
        const EditScript::Result result =
            InChange([&](clsRig_Master& m) { return script.Run(m, c.line); });
        EXPECT_EQ(result.outcome, c.outcome) << c.line;
        EXPECT_EQ(result.message, c.message) << c.line;
        EXPECT_EQ(Image(), before) << c.line;
    }
}

// Setup: 1 holds "C" at 145.3 MHz, 3 holds "A" at 145.1 MHz in bank A slot 5, and 4 holds "B" at
// 145.2 MHz. Rows 0 and 2 are blank, so set 1-3 skips row 2. Copying 3-4 and pasting at mem-1 row
// 99 leaves room for only one row.
TEST_F(EditScriptTest, RowsRunTheSelectionCommands) {
    PutMemory(1, 14530000, kNoBank, 0, "C");
    PutMemory(3, 14510000, 0, 5, "A");
    PutMemory(4, 14520000, kNoBank, 0, "B");
    const struct {
        const char* line;
        std::vector<std::string> notes;
    } lines[] = {
        {"copy mem-0 3-4", {}},
        {"paste mem-1 99", {"1 copied row(s) did not fit below the end of mem-1; left out"}},
        {"set mem-0 1-3 tone=TSQL ctcss=88.5", {"1 blank row skipped"}},
        {"sort mem-0 name", {}},
        {"move mem-0 0 down", {}},
        {"unbank bank-A 5", {}},
    };
    for (const auto& l : lines) {
        const EditScript::Result result =
            InChange([&](clsRig_Master& m) { return script.Run(m, l.line); });
        EXPECT_EQ(result.outcome, Outcome::Done) << l.line << ": " << result.message;
        EXPECT_EQ(result.notes, l.notes) << l.line;
    }
    // Memory 199 holds the copy of channel 3, the only copied row that fit.
    EXPECT_EQ(master.Channel(ChannelRef::Memory(199)).FreqOp_Pure(), 14510000);
    // Sorted by name A, B, C into rows 0-2, then A moved below B.
    EXPECT_EQ(master.Channel(ChannelRef::Memory(0)).Name(), "B");
    EXPECT_EQ(master.Channel(ChannelRef::Memory(1)).Name(), "A");
    // Row 1 is the old channel 3, "A". Its tone mode 2 is the TSQL from the set.
    EXPECT_EQ(master.Channel(ChannelRef::Memory(1)).ToneMode_Pure(), 2);
    EXPECT_EQ(master.Channel(ChannelRef::Memory(0)).ToneMode_Pure(),
              0); // 4 was not selected for the set
    EXPECT_EQ(master.Channel(ChannelRef::Memory(1)).Bank_Pure(), kNoBank);
    // The name sort packed the three channels in use into rows 0 to 2, which leaves row 3 blank.
    EXPECT_FALSE(master.Channel(ChannelRef::Memory(3)).AppearCh());
    // Deleting rows 0 and 2 removes B and C. A closes up from row 1 to row 0, and row 1 is left
    // blank.
    EXPECT_EQ(InChange([&](clsRig_Master& m) { return script.Run(m, "delete mem-0 0,2"); }).outcome,
              Outcome::Done);
    EXPECT_EQ(master.Channel(ChannelRef::Memory(0)).Name(), "A");
    EXPECT_FALSE(master.Channel(ChannelRef::Memory(1)).AppearCh());
}

// A set that changes nothing is no refusal by itself: the script as a whole decides.
TEST_F(EditScriptTest, ASetThatChangesNothingSaysSoWithoutRefusing) {
    // Memory 3 is in use in bank A slot 5 and memory 99 is blank. The image is compared to this
    // state after each line.
    PutMemory(3, 14600000, 0, 5);
    const ByteString before = Image();
    const struct {
        const char* line;
        bool changedNothing;
    } cases[] = {
        {"set mem-0 3,99 ts=9k", true},    // 9k not offered, 99 blank
        {"set mem-0 3,99 tone=OFF", true}, // 3 holds it already, 99 blank
        {"set mem-0 3 tone=OFF", false},   // nothing left as it was
    };
    for (const auto& c : cases) {
        const EditScript::Result result =
            InChange([&](clsRig_Master& m) { return script.Run(m, c.line); });
        // The image stays as it was in all three cases. Only the two-row lines report
        // changedNothing, so the flag is not read off the image and a line counts as Done either
        // way.
        EXPECT_EQ(result.outcome, Outcome::Done) << c.line;
        EXPECT_EQ(result.changedNothing, c.changedNothing) << c.line;
        EXPECT_EQ(Image(), before) << c.line;
    }
}

// A value runs from its "=" to the next field, its spaces as typed: the radio shows them.
TEST_F(EditScriptTest, ValuesKeepTheSpacesBetweenTheirWords) {
    const EditScript::Result result = InChange([&](clsRig_Master& m) {
        // The name value ends where " polarity=" starts, so spaces before the next field are
        // dropped. Spaces inside the value are kept. "BOTH R" itself contains a space and is
        // stored as DTCS mode 3.
        return script.Run(m, "edit mem-0 3 freq=145.5 name=A  B   polarity=BOTH R");
    });
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message;
    EXPECT_EQ(master.Channel(ChannelRef::Memory(3)).Name(), "A  B");
    EXPECT_EQ(master.Channel(ChannelRef::Memory(3)).DtcsMode_Pure(), 3);
    ASSERT_EQ(InChange([&](clsRig_Master& m) {
                  return script.Run(m, "edit mem-0 4 freq=145.6 name=X \t Y Z  ");
              }).outcome,
              Outcome::Done);
    // Of "X \t Y Z", with the tab counted as one place, what is kept ends at Y.
    EXPECT_EQ(master.Channel(ChannelRef::Memory(4)).Name(),
              "X   Y"); // the tab is one place, as a space
}

TEST_F(EditScriptTest, EmptyFrequencyEmptiesAChannel) {
    // Memory 3 is placed in bank A slot 5 so the test can show that emptying the channel frees
    // that slot.
    PutMemory(3, 14600000, 0, 5);
    EXPECT_EQ(
        InChange([&](clsRig_Master& m) { return script.Run(m, "edit mem-0 3 freq="); }).outcome,
        Outcome::Done);
    EXPECT_FALSE(master.Channel(ChannelRef::Memory(3)).AppearCh());
    // 500 is what Bank_Used gives for a slot that no channel holds. The same value is read after
    // Remove from Bank elsewhere.
    EXPECT_EQ(master.Bank_Used(0, 5), 500);
}

// A bank slot's memory channel read by the dialog's rule is stored, with a note of what was
// read; typed names count characters and fold accents.
TEST_F(EditScriptTest, ReadNumbersAreNotedAndNamesFolded) {
    const EditScript::Result result = InChange([&](clsRig_Master& m) {
        // The literal is split into pieces because a hex escape goes on through every hex digit
        // after it. Without the splits, "\x9C" followed by "be" would be read as a single longer
        // escape. The typed UTF-8 name is stored as "UBER-C": each multibyte character counts as
        // one place and is folded to a plain one.
        return script.Run(m, "edit bank-A 1 freq=145.6 selectch=1234 name=\xC3\x9C"
                             "ber\xE2\x80\x93"
                             "Caf\xC3\xA9");
    });
    EXPECT_EQ(result.outcome, Outcome::Done) << result.message;
    EXPECT_EQ(result.notes, std::vector<std::string>{"selectch \"1234\" is read as 234."});
    EXPECT_EQ(master.Bank_Used(0, 1), 234);
    EXPECT_EQ(master.Channel(ChannelRef::Memory(234)).Name(), "UBER-C");

    // 235 is read as typed, so no note is given.
    EXPECT_TRUE(InChange([&](clsRig_Master& m) {
                    return script.Run(m, "edit bank-A 2 freq=145.7 selectch=235");
                }).notes.empty());
}

} // namespace
