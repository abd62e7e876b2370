// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "base/ChListType.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/grid/ChannelTreeBuilder.h"
#include "ui/icons/AppIcon.h"

#include <QDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

namespace {

// A file with a few memory channels: 5 in use and in bank A slot 0, 7 in use, 12 in use on a
// frequency that is not legal to transmit on.
class GridTest : public WindowTest {
protected:
    static constexpr std::int32_t kIllegal = 17400000; // 174 MHz: outside the version's ranges

    // The profile and a clone file are written first. The program is then started with no file and
    // opens the file through File menu entry 1, for which willOpen supplies the path. The title
    // check confirms the file is loaded before any test runs.
    void SetUp() override {
        WindowTest::SetUp();
        writeKnownVersionProfile();
        const std::string path = makeCloneFile("club.kln", [](clsRig_Master& m) {
            clsRig_Ch& five = m.Channel(ChannelRef::Memory(5));
            five.setAppearCh(true);
            five.setFreqOp_Pure(14512500);
            five.setName("CLUB");
            five.setDupDir_Pure(1);
            five.setFreqDup_Pure(60000);
            five.setBank_Pure(0);
            five.setBankCh_Pure(0);
            clsRig_Ch& seven = m.Channel(ChannelRef::Memory(7));
            seven.setAppearCh(true);
            seven.setFreqOp_Pure(14600000);
            clsRig_Ch& twelve = m.Channel(ChannelRef::Memory(12));
            twelve.setAppearCh(true);
            twelve.setFreqOp_Pure(kIllegal);
        });
        run();
        willOpen(path, "club.kln");
        entry("mnuFile", 1)->trigger();
        ASSERT_EQ(window().windowTitle(), QStringLiteral("club.kln[*] - Tessarn"));
    }
};

TEST_F(GridTest, TreeHasTheThirtyThreeNodesWithBankCollapsedAndVfoSelected) {
    // The iterator walks the tree depth first. Each node's IndexOf must equal its position in that
    // walk, and every node except "Bank" starts expanded.
    int count = 0;
    for (QTreeWidgetItemIterator it(tree()); *it != nullptr; ++it) {
        EXPECT_EQ(ChannelTreeBuilder::IndexOf(*it), count);
        EXPECT_EQ((*it)->isExpanded(), (*it)->text(0) != QLatin1String("Bank"))
            << (*it)->text(0).toStdString();
        ++count;
    }
    EXPECT_EQ(count, 33);
    EXPECT_EQ(tree()->topLevelItemCount(), 1);
    EXPECT_EQ(tree()->topLevelItem(0)->text(0), QStringLiteral("Dravian"));
    EXPECT_EQ(node(QStringLiteral("Bank Y"))->parent()->text(0), QStringLiteral("Bank"));
    EXPECT_EQ(node(QStringLiteral("  0- 99"))->parent()->text(0), QStringLiteral("All"));
    // At start VFO is current. It is a folder node, so the shield covers the area and the grid is
    // hidden.
    EXPECT_EQ(tree()->currentItem()->text(0), QStringLiteral("VFO"));
    EXPECT_TRUE(grid()->isHidden());
    EXPECT_TRUE(shield()->isVisible());
}

// Start-up builds the tree once; a later ResetRig (a new version's image) keeps the nodes and
// brings back the first look after the user moved around.
TEST_F(WindowTest, TreeIsBuiltOnceAndAResetBringsBackItsFirstLook) {
    writeKnownVersionProfile();
    // Builds counts tree builds across the process, so the check compares against the count from
    // before run.
    const int before = ChannelTreeBuilder::Builds();
    frmMain& w = run();
    EXPECT_EQ(ChannelTreeBuilder::Builds(), before + 1);
    QTreeWidgetItem* bank = node(QStringLiteral("Bank"));
    QTreeWidgetItem* all = node(QStringLiteral("All"));
    ASSERT_NE(bank, nullptr);
    ASSERT_NE(all, nullptr);
    // Expanding Bank closes All; the two groups never stay open together.
    bank->setExpanded(true); // collapses "All"
    select(QStringLiteral("Bank Y"));
    ASSERT_FALSE(all->isExpanded());

    // ResetRig keeps the same node objects but restores the first look: Bank closed, All open, and
    // VFO current. CurrentChannel's list then matches VFO's tree index.
    w.ResetRig();
    EXPECT_EQ(ChannelTreeBuilder::Builds(), before + 1);
    EXPECT_EQ(node(QStringLiteral("Bank")), bank); // the same node, not a new one
    ASSERT_NE(node(QStringLiteral("Bank")), nullptr);
    EXPECT_FALSE(node(QStringLiteral("Bank"))->isExpanded());
    EXPECT_TRUE(node(QStringLiteral("All"))->isExpanded());
    ASSERT_NE(tree()->currentItem(), nullptr);
    EXPECT_EQ(tree()->currentItem()->text(0), QStringLiteral("VFO"));
    EXPECT_EQ(w.CurrentChannel().list, ChannelTreeBuilder::IndexOf(tree()->currentItem()));
}

TEST_F(GridTest, FolderNodesHideTheGridAndListNodesShowIt) {
    // Folder nodes show the shield; nodes that stand for a list of channels show the grid. A case
    // table is used so that a failure names the node.
    const struct {
        const char* node;
        bool grid;
    } cases[] = {{"Dravian", false}, {"VFO", false},   {"Memory CH", false},
                 {"All", false},     {"Bank", false},  {"A", true},
                 {"100-199", true},  {"Bank C", true}, {"Program scan edge", true},
                 {"Call", true},     {"TV", true}};
    for (const auto& c : cases) {
        select(QString::fromLatin1(c.node));
        EXPECT_EQ(grid()->isVisible(), c.grid) << c.node;
        EXPECT_EQ(shield()->isVisible(), !c.grid) << c.node;
    }
}

TEST_F(GridTest, MemoryListShowsCaptionsNumbersAndRecordTexts) {
    select(QStringLiteral("  0- 99"));
    EXPECT_EQ(window().CurrentChannel().ListType(), ChListType::kMemory);
    ASSERT_EQ(grid()->model()->rowCount(), 100);
    // The list has 16 columns, and captions are padded with spaces. The last column has no caption
    // and stays empty in every row.
    ASSERT_EQ(grid()->model()->columnCount(), 16);
    EXPECT_EQ(header(0), QStringLiteral("CH  "));
    EXPECT_EQ(header(1), QStringLiteral("Frequency        "));
    EXPECT_EQ(header(4), QStringLiteral("Name        "));
    EXPECT_EQ(header(15), QString());

    const clsRig_Ch& five = program->master().Channel(ChannelRef::Memory(5));
    EXPECT_EQ(cell(5, 0), QStringLiteral("005"));
    EXPECT_EQ(cell(5, 1), QString::fromStdString(five.FreqOp_String()));
    EXPECT_EQ(cell(5, 1).trimmed(), QStringLiteral("145.125000"));
    // DupDir 1 shows as "-Dup", and bank code 0 shows as the letter A.
    EXPECT_EQ(cell(5, 2), QStringLiteral("-Dup"));
    EXPECT_EQ(cell(5, 4), QStringLiteral("CLUB"));
    EXPECT_EQ(cell(5, 11), QStringLiteral("A")); // bank code 0
    EXPECT_EQ(cell(5, 15), QString());

    // A blank channel: its number and nothing else.
    EXPECT_EQ(cell(6, 0), QStringLiteral("006"));
    // A blank channel shows only its number; all other columns are empty.
    for (int column = 1; column < 16; ++column)
        EXPECT_EQ(cell(6, column), QString()) << column;

    // Not legal to transmit on: the frequency is marked.
    ASSERT_FALSE(program->master().Channel(ChannelRef::Memory(12)).IsLegalFreqOp());
    // Memory 12 fails IsLegalFreqOp, so its frequency ends with the mark and carries the tooltip.
    // The column is wide enough for the marked text. Other cells have no tooltip.
    EXPECT_TRUE(cell(12, 1).endsWith(QStringLiteral("( ! )"))) << cell(12, 1).toStdString();
    EXPECT_FALSE(cell(5, 1).contains(QStringLiteral("( ! )")));
    // The mark is explained, and the column shows it whole.
    const auto tip = [this](int row, int column) {
        return grid()
            ->model()
            ->data(grid()->model()->index(row, column), Qt::ToolTipRole)
            .toString();
    };
    EXPECT_EQ(tip(12, 1),
              QStringLiteral("The radio cannot use this frequency; it will not be written."));
    EXPECT_EQ(tip(5, 1), QString());
    EXPECT_EQ(tip(12, 4), QString());
    EXPECT_GE(grid()->columnWidth(1), grid()->fontMetrics().horizontalAdvance(cell(12, 1)));

    // Numbers are the list top plus the row, so row 99 of 400-499 shows 499.
    select(QStringLiteral("400-499"));
    EXPECT_EQ(cell(99, 0), QStringLiteral("499"));
}

TEST_F(GridTest, BankListShowsTheMemoryChannelHoldingEachSlot) {
    select(QStringLiteral("Bank A"));
    // A bank list has 15 columns. Column 11, "Select CH", gives the memory channel that holds each
    // slot. Slots are numbered with two digits, and a free slot shows an empty channel.
    ASSERT_EQ(grid()->model()->columnCount(), 15);
    EXPECT_EQ(header(11), QStringLiteral("Select CH"));
    EXPECT_EQ(cell(0, 0), QStringLiteral("00"));
    EXPECT_EQ(cell(0, 4), QStringLiteral("CLUB"));
    EXPECT_EQ(cell(0, 11), QStringLiteral("5"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("01"));
    EXPECT_EQ(cell(1, 4), QString()); // a free slot shows an empty channel
}

TEST_F(GridTest, UnusableChannelsShowDashesInEveryItem) {
    // A VFO band the radio version does not have is not usable.
    select(QStringLiteral("A"));
    // The VFO band list "A" has 10 rows.
    const int rows = grid()->model()->rowCount();
    ASSERT_EQ(rows, 10);
    int unusable = 0;
    for (std::int16_t row = 0; row < rows; ++row) {
        const clsRig_Ch& ch = program->master().Channel({window().CurrentChannel().list, row});
        if (ch.Usable())
            continue;
        ++unusable;
        // An unusable row keeps its number. Every other column except the last shows "---". At
        // least one row must be unusable, so the loop is not empty.
        EXPECT_EQ(cell(row, 0), QString::fromStdString(ChannelRef{2, row}.Number()));
        for (int column = 1; column < grid()->model()->columnCount() - 1; ++column)
            EXPECT_EQ(cell(row, column), QStringLiteral("---")) << row << "," << column;
    }
    EXPECT_GT(unusable, 0);
}

TEST_F(GridTest, ReturningToANodeRestoresItsRowAndScrollClamped) {
    // Row 60 is made current and row 55 scrolled to the top. Leaving the node and coming back
    // restores both the row and the scroll position, with exactly one whole row selected.
    select(QStringLiteral("  0- 99"));
    grid()->setCurrentIndex(grid()->model()->index(60, 3));
    grid()->scrollTo(grid()->model()->index(55, 0), QAbstractItemView::PositionAtTop);
    const int top = grid()->rowAt(0);
    select(QStringLiteral("100-199"));
    EXPECT_EQ(window().CurrentChannel().row, 0);
    select(QStringLiteral("  0- 99"));
    EXPECT_EQ(window().CurrentChannel().row, 60);
    EXPECT_EQ(grid()->rowAt(0), top);
    // Whole-row selection of exactly the current row.
    const QModelIndexList selected = grid()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().row(), 60);

    // A row remembered in a longer list is clamped in a shorter one.
    select(QStringLiteral("Call"));
    EXPECT_EQ(window().CurrentChannel().row, 0);
}

TEST_F(GridTest, AllAndBankAreNeverOpenTogether) {
    QTreeWidgetItem* all = node(QStringLiteral("All"));
    QTreeWidgetItem* bank = node(QStringLiteral("Bank"));
    // Opening either group closes the other.
    bank->setExpanded(true);
    EXPECT_FALSE(all->isExpanded());
    all->setExpanded(true);
    EXPECT_FALSE(bank->isExpanded());
    EXPECT_TRUE(all->isExpanded());
}

TEST_F(GridTest, SelectionInsideACollapsedGroupMovesToThatGroup) {
    const struct {
        const char* selected;
        const char* expand;  // "": the user closes the node named in current instead
        const char* current; // after the expand
    } cases[] = {
        {"400-499", "Bank", "All"},    // a memory block hidden by opening Bank
        {"Bank A", "All", "Bank"},     // a bank hidden by opening All
        {"Call", "Bank", "Call"},      // outside the closed group: left alone
        {"  0- 99", "All", "  0- 99"}, // All already open: nothing closes
        {"100-199", "", "Memory CH"},  // the user closes a group around it
    };
    for (const auto& c : cases) {
        // Each case starts from the same state: Memory CH open, Bank closed, All open. For a bank
        // case, Bank is opened too, which closes All.
        node(QStringLiteral("Memory CH"))->setExpanded(true);
        node(QStringLiteral("Bank"))->setExpanded(false);
        node(QStringLiteral("All"))->setExpanded(true);
        if (QString::fromLatin1(c.selected).startsWith(QLatin1String("Bank ")))
            node(QStringLiteral("Bank"))->setExpanded(true);
        select(QString::fromLatin1(c.selected));
        // An empty expand string means the case collapses its expected group node instead of
        // expanding a node.
        if (*c.expand != '\0')
            node(QString::fromLatin1(c.expand))->setExpanded(true);
        else
            node(QString::fromLatin1(c.current))->setExpanded(false);
        ASSERT_NE(tree()->currentItem(), nullptr) << c.selected;
        EXPECT_EQ(tree()->currentItem()->text(0), QString::fromLatin1(c.current)) << c.selected;
        // Whatever moved the current node, every ancestor of it must be expanded, so the current
        // node can be seen.
        for (auto* up = tree()->currentItem()->parent(); up != nullptr; up = up->parent())
            EXPECT_TRUE(up->isExpanded()) << c.selected; // the current node can be seen
        // The grid follows the tree: a group node shows the shield.
        const bool group = QString::fromLatin1(c.current) == QLatin1String("All") ||
                           QString::fromLatin1(c.current) == QLatin1String("Bank") ||
                           QString::fromLatin1(c.current) == QLatin1String("Memory CH");
        EXPECT_EQ(shield()->isVisible(), group) << c.selected;
        EXPECT_EQ(grid()->isVisible(), !group) << c.selected;
    }
}

TEST_F(GridTest, NarrowColumnsComeBackAndStoredWidthsApplyPerItem) {
    select(QStringLiteral("  0- 99"));
    // A column dragged to zero width comes back at no less than 4 pixels.
    grid()->horizontalHeader()->resizeSection(4, 0);
    EXPECT_GE(grid()->columnWidth(4), 4);

    // Widths are stored per item, not per column. The 300 given to the frequency follows it into
    // Call and TV, where the frequency is also column 1.
    grid()->setColumnWidth(1, 300); // item 2, the frequency
    select(QStringLiteral("Call")); // item 2 is column 1 there too
    EXPECT_EQ(grid()->columnWidth(1), 300);
    select(QStringLiteral("TV")); // TV: name, frequency (column 1), mode, skip
    EXPECT_EQ(header(1), QStringLiteral("Frequency        "));
    EXPECT_EQ(grid()->columnWidth(1), 300);
}

TEST_F(GridTest, PresetTvAsksThenReplacesTheTvList) {
    // A TV row counts as in use when its column 1 is not empty.
    const auto tvInUse = [this] {
        int inUse = 0;
        for (int row = 0; row < grid()->model()->rowCount(); ++row)
            inUse += cell(row, 1).isEmpty() ? 0 : 1;
        return inUse;
    };
    select(QStringLiteral("TV"));
    const int before = tvInUse();
    // A block of the image is kept, so the refused case can show the image did not change. Call is
    // selected so the command has to move to TV itself.
    const ByteString image = program->master().Radio().eepImage.ReadBlock(0, 0x2D40);
    select(QStringLiteral("Call"));

    const struct { bool ok; } cases[] = {{false}, {true}};
    // The first round answers No and the second Yes. Each round clears the log, so exactly one
    // confirmation is expected. After Yes the list holds 6 channels, the first row shows " 4CH",
    // and the radio has editing on.
    for (const auto& c : cases) {
        dialogs.shown.clear();
        dialogs.messageAnswers.push_back(c.ok);
        entry("mnuOptPresetTV", 4)->trigger(); // "FOT"
        EXPECT_EQ(window().CurrentChannel().ListType(), ChListType::kTv);
        EXPECT_EQ(tree()->currentItem()->text(0), QStringLiteral("TV"));
        EXPECT_EQ(
            dialogs.textsOf("confirm"),
            std::vector<std::string>{"All TV CH will be replaced with 'FOT' table.\r\nSure ?"});
        if (!c.ok) {
            EXPECT_EQ(tvInUse(), before);
            EXPECT_EQ(program->master().Radio().eepImage.ReadBlock(0, 0x2D40), image);
        } else {
            EXPECT_EQ(tvInUse(), 6);
        }
    }
    EXPECT_EQ(cell(0, 0), QStringLiteral(" 4CH"));
    EXPECT_TRUE(program->master().Radio().EditOn());
}

} // namespace

namespace {

// The event is built and sent straight to the widget, with no release following it. `button` is
// used both as the pressed button and as the held buttons.
void press(QWidget* target, QPoint at, Qt::MouseButton button,
           QEvent::Type type = QEvent::MouseButtonPress) {
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

TEST_F(GridTest, MouseAndKeysFollowTheGridRules) {
    select(QStringLiteral("  0- 99"));
    QTableView* g = grid();
    const auto rowPoint = [g](int row) {
        return QPoint(g->columnViewportPosition(1) + 5, g->rowViewportPosition(row) + 3);
    };

    press(g->viewport(), rowPoint(7), Qt::LeftButton);
    EXPECT_EQ(window().CurrentChannel().row, 7);

    auto* editMenu = window().findChild<QMenu*>(QStringLiteral("mnuEdit"));
    ASSERT_NE(editMenu, nullptr);
    // A right press makes row 9 current and pops up the Edit menu. The menu is hidden so it does
    // not stay open over the checks that follow.
    press(g->viewport(), rowPoint(9), Qt::RightButton);
    EXPECT_EQ(window().CurrentChannel().row, 9);
    EXPECT_TRUE(editMenu->isVisible());
    editMenu->hide();

    // A press on the header makes the first visible row the current one.
    g->scrollTo(g->model()->index(40, 0), QAbstractItemView::PositionAtTop);
    press(g->horizontalHeader()->viewport(), QPoint(5, 5), Qt::LeftButton);
    EXPECT_EQ(window().CurrentChannel().row, 40);

    // Right arrow scrolls one column; the row stays.
    const int firstColumn = g->columnAt(0);
    // Right arrow scrolls by one column. It moves neither the current row nor the single selected
    // row.
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(g, &right);
    EXPECT_EQ(g->columnAt(0), firstColumn + 1);
    EXPECT_EQ(window().CurrentChannel().row, 40);
    ASSERT_EQ(g->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(g->selectionModel()->selectedRows().front().row(), 40);
}

TEST_F(GridTest, AboutBoxShowsIconNameRevisionAndLicence) {
    // Help menu entry 2 opens a modal About box. Its first text line is bold, and the licence
    // label lies within the box.
    entry("mnuHelp", 2)->trigger();
    auto* about = window().findChild<QDialog*>(QStringLiteral("frmAbout"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->isModal());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Tessarn"));
    auto* text = about->findChild<QLabel*>(QStringLiteral("lblAbout"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Tessarn Rev.1.0"));
    EXPECT_TRUE(text->font().bold());
    auto* licence = about->findChild<QLabel*>(QStringLiteral("lblAboutLicence"));
    ASSERT_NE(licence, nullptr);
    EXPECT_TRUE(licence->text().contains(QStringLiteral("GNU General Public License, version 3")));
    EXPECT_TRUE(about->rect().contains(licence->geometry()));
    // A fixed size that holds the whole text inside the margins.
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    EXPECT_TRUE(about->rect().contains(text->geometry().adjusted(-8, -8, 8, 8)));
    // The application icon drawn at the box's size; the window carries the same drawing in its
    // sizes up to 64 pixels, the box has all of them up to 256.
    const QList<QSize> windowSizes = window().windowIcon().availableSizes();
    EXPECT_TRUE(windowSizes.contains(QSize(16, 16)) && windowSizes.contains(QSize(64, 64)));
    EXPECT_FALSE(windowSizes.contains(QSize(128, 128)));
    EXPECT_TRUE(AppIcon::Icon().availableSizes().contains(QSize(256, 256)));
    auto* picture = about->findChild<QLabel*>(QStringLiteral("picAbout"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixmap().size(), QSize(frmAbout::kIconSize, frmAbout::kIconSize));
    EXPECT_EQ(picture->pixmap().toImage(),
              window().windowIcon().pixmap(frmAbout::kIconSize, frmAbout::kIconSize).toImage());
    about->findChild<QPushButton*>(QStringLiteral("cmdAbout_Ok"))->click();
    EXPECT_FALSE(about->isVisible());
}

} // namespace
