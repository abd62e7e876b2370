// SPDX-License-Identifier: GPL-3.0-or-later
// The tree and the grid follow each change of the document by what the document reports: the
// grid is told exactly the rows that changed, the bank lists show the bank table of the image
// after every change, undo and redo, and the tree's spoken names count what the grid shows.
#include "EditWindowFixture.h"

#include "base/ChListType.h"
#include "base/ChannelSlots.h"
#include "base/GridItem.h"
#include "base/Rig_Table.h"
#include "ui/commands/EditCommandsUi.h"
#include "ui/grid/ChannelGridModel.h"

#include <QSignalSpy>

#include <map>
#include <set>
#include <utility>

namespace {

class WindowFollowsDocument : public EditWindowTest {
protected:
    ChannelGridModel& model() { return *qobject_cast<ChannelGridModel*>(grid()->model()); }

    void show(const ChannelSlot& list) { select(QString::fromStdString(list.Text())); }

    int columnOf(std::int16_t item) {
        for (int column = 0; column < model().columnCount(); ++column)
            if (model().itemAt(column) == item)
                return column;
        ADD_FAILURE() << "no column for item " << item;
        return 0;
    }

    // Every row of the grid on show as its texts.
    std::vector<QString> rowTexts() {
        std::vector<QString> rows;
        for (int row = 0; row < model().rowCount(); ++row)
            rows.push_back(rowText(row));
        return rows;
    }

    // (bank letter, slot) → memory channel, as the memory lists of the grid show it.
    std::map<std::pair<QString, int>, int> banksOfTheMemoryLists() {
        std::map<std::pair<QString, int>, int> claimed;
        for (const ChannelSlot& list : ChannelSlots::All()) {
            if (list.listType != ChListType::kMemory)
                continue;
            show(list);
            const int bank = columnOf(GridItem::kBank);
            const int slot = columnOf(GridItem::kBankCh);
            for (int row = 0; row < model().rowCount(); ++row) {
                const QString letter = cell(row, bank).trimmed();
                if (!letter.isEmpty())
                    claimed[{letter, cell(row, slot).trimmed().toInt()}] = list.top + row;
            }
        }
        return claimed;
    }

    // The same as the bank lists of the grid show it, with the name each row shows and the
    // name its memory channel's row shows.
    void expectBankListsShowTheMemoryChannels(const char* when) {
        const std::map<std::pair<QString, int>, int> expected = banksOfTheMemoryLists();
        std::map<std::pair<QString, int>, int> shown;
        for (const ChannelSlot& list : ChannelSlots::All()) {
            if (list.listType != ChListType::kBank)
                continue;
            show(list);
            const QString letter = QString::fromStdString(
                Rig_Table().Tbl_Bank[static_cast<std::size_t>(list.top) + 1]);
            const int select = columnOf(GridItem::kSelectCh);
            const int name = columnOf(GridItem::kName);
            for (int row = 0; row < model().rowCount(); ++row) {
                bool number = false;
                const int channel = cell(row, select).trimmed().toInt(&number);
                if (!number || channel >= 500)
                    continue;
                shown[{letter, row}] = channel;
                EXPECT_EQ(
                    cell(row, name).toStdString(),
                    master().Channel(ChannelRef::Memory(static_cast<std::int16_t>(channel))).Name())
                    << when << ": " << list.caption << " " << row;
            }
        }
        EXPECT_EQ(shown, expected) << when;
    }

    // Each tree node names the number of channels in use that its grid shows.
    void expectTreeCountsTheGrid(const char* when) {
        for (const ChannelSlot& list : ChannelSlots::All()) {
            if (!list.IsList())
                continue;
            show(list);
            int inUse = 0;
            for (int row = 0; row < model().rowCount(); ++row)
                inUse += model().index(row, 0)
                                 .data(Qt::AccessibleDescriptionRole)
                                 .toString()
                                 .contains(QStringLiteral(", in use, "))
                             ? 1
                             : 0;
            const QString spoken = node(QString::fromStdString(list.Text()))
                                       ->data(0, Qt::AccessibleTextRole)
                                       .toString();
            EXPECT_TRUE(spoken.endsWith(QStringLiteral(", %1 in use").arg(inUse)))
                << when << ": " << spoken.toStdString() << " but the grid shows " << inUse;
        }
    }
};

// Sixteen channels in banks, named so that a sort by name reorders them: after the sort, its
// undo and its redo every bank slot holds the channel whose record names that slot.
TEST_F(WindowFollowsDocument, SortUndoAndRedoLeaveEveryBankListRight) {
    ASSERT_TRUE(window().document().Change("Fill", [](clsRig_Master& m) {
        for (std::int16_t ch = 0; ch < 16; ++ch) {
            clsRig_Ch& c = m.Channel(ChannelRef::Memory(ch));
            c.setAppearCh(true);
            c.setFreqOp_Pure(14400000 + 2500 * ch);
            c.setName(std::string(1, static_cast<char>('P' - ch)) + "X");
            c.setBank_Pure(static_cast<std::int16_t>(ch % 3));
            c.setBankCh_Pure(static_cast<std::int16_t>(10 + ch));
        }
        return true;
    }));
    expectBankListsShowTheMemoryChannels("filled");
    select(QStringLiteral("  0- 99"));
    std::vector<std::int16_t> rows;
    for (std::int16_t row = 0; row < 16; ++row)
        rows.push_back(row);
    window().SelectRows(rows);
    MainMenus::entry(window(), QStringLiteral("mnuEditSort"), 1)->trigger(); // by name
    ASSERT_EQ(master().Channel(ChannelRef::Memory(0)).Name().substr(0, 2), "AX");
    expectBankListsShowTheMemoryChannels("sorted");
    entry("mnuEdit", EditCommandsUi::kUndo)->trigger();
    ASSERT_EQ(master().Channel(ChannelRef::Memory(0)).Name().substr(0, 2), "PX");
    expectBankListsShowTheMemoryChannels("undone");
    entry("mnuEdit", EditCommandsUi::kRedo)->trigger();
    ASSERT_EQ(master().Channel(ChannelRef::Memory(0)).Name().substr(0, 2), "AX");
    expectBankListsShowTheMemoryChannels("redone");
}

// Each change tells the grid exactly the rows whose texts changed, without a new layout: the
// menu's commands and their undo and redo on the list they were made in, and a change of the
// memory channel that holds a bank slot while the bank list is on show.
TEST_F(WindowFollowsDocument, GridIsToldExactlyTheRowsThatChanged) {
    const auto menu = [this](int index) {
        return [this, index] { entry("mnuEdit", index)->trigger(); };
    };
    const auto renameFive = [this] {
        ASSERT_TRUE(window().document().Change("Rename", [](clsRig_Master& m) {
            m.Channel(ChannelRef::Memory(5)).setName("RENAMED");
            return true;
        }));
    };
    const struct {
        const char* list;
        const char* what;
        std::function<void()> act;
    } steps[] = {
        {"  0- 99", "delete row 0", menu(6)},
        {"  0- 99", "undo", menu(EditCommandsUi::kUndo)},
        {"  0- 99", "redo", menu(EditCommandsUi::kRedo)},
        {"  0- 99", "insert at row 0", menu(7)},
        {"Bank A", "rename the channel in slot 0", renameFive},
        {"Bank A", "undo", menu(EditCommandsUi::kUndo)},
        {"Bank A", "remove from bank", menu(EditCommandsUi::kRemoveFromBank)},
        {"Bank A", "undo", menu(EditCommandsUi::kUndo)},
    };
    for (const auto& step : steps) {
        selectRow(QString::fromLatin1(step.list), 0);
        const std::vector<QString> before = rowTexts();
        QSignalSpy changed(&model(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model(), &QAbstractItemModel::modelReset);
        QSignalSpy layout(&model(), &QAbstractItemModel::layoutChanged);
        step.act();
        std::set<int> told;
        for (const QList<QVariant>& signal : changed) {
            const auto topLeft = signal.at(0).value<QModelIndex>();
            const auto bottomRight = signal.at(1).value<QModelIndex>();
            EXPECT_EQ(topLeft.column(), 0) << step.what;
            EXPECT_EQ(bottomRight.column(), model().columnCount() - 1) << step.what;
            for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                told.insert(row);
        }
        const std::vector<QString> after = rowTexts();
        std::set<int> differ;
        for (std::size_t row = 0; row < after.size(); ++row)
            if (after[row] != before[row])
                differ.insert(static_cast<int>(row));
        EXPECT_FALSE(differ.empty()) << step.what << " on " << step.list;
        EXPECT_EQ(told, differ) << step.what << " on " << step.list;
        EXPECT_EQ(reset.count() + layout.count(), 0) << step.what;
    }
}

TEST_F(WindowFollowsDocument, TreeCountsWhatTheGridShowsAfterOpenAndUndo) {
    expectTreeCountsTheGrid("opened with File Open");
    ASSERT_TRUE(window().document().Change("Fill", [](clsRig_Master& m) {
        for (std::int16_t ch = 100; ch < 140; ++ch) {
            clsRig_Ch& c = m.Channel(ChannelRef::Memory(ch));
            c.setAppearCh(true);
            c.setFreqOp_Pure(14400000 + 2500 * ch);
        }
        return true;
    }));
    expectTreeCountsTheGrid("changed");
    entry("mnuEdit", EditCommandsUi::kUndo)->trigger();
    expectTreeCountsTheGrid("undone");
}

TEST_F(WindowTest, TreeCountsWhatTheGridShowsAfterAFileGivenOnTheCommandLine) {
    writeKnownVersionProfile();
    const std::string path = makeCloneFile("given.kln", [](clsRig_Master& m) {
        for (std::int16_t ch = 0; ch < 38; ++ch) {
            clsRig_Ch& c = m.Channel(ChannelRef::Memory(ch));
            c.setAppearCh(true);
            c.setFreqOp_Pure(14400000 + 2500 * ch);
        }
    });
    run({path});
    const QString spoken =
        node(QStringLiteral("  0- 99"))->data(0, Qt::AccessibleTextRole).toString();
    EXPECT_EQ(spoken.toStdString(), "Memory 0 to 99, 100 channels, 38 in use");
}

} // namespace
