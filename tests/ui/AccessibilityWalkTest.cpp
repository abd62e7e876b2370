// SPDX-License-Identifier: GPL-3.0-or-later
// Every window and dialog as a screen reader meets it: each control a user can reach has a
// name, the grid's cells read as they are shown, the tree says
// what each list holds, and status changes reach the live status line.
#include "WindowTestSupport.h"

#include "csv/ChannelCsvImportForm.h"
#include "base/GridItem.h"
#include "model/SpokenText.h"
#include "ui/access/Announcer.h"
#include "ui/clone/frmSetup.h"
#include "ui/commands/EditCommandsUi.h"
#include "ui/commands/PrintCommands.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmCloneProgress.h"
#include "ui/dialogs/frmCompare.h"
#include "ui/dialogs/frmEditCh.h"
#include "ui/dialogs/frmHelp.h"
#include "ui/dialogs/frmImportCsv.h"
#include "ui/dialogs/frmOtherDevice.h"
#include "ui/dialogs/frmPrint.h"
#include "ui/frame/MainMenus.h"
#include "ui/grid/ChannelGridModel.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <map>

namespace {

QString Describe(const QWidget* widget) {
    const QString name = widget->objectName();
    const QString parent = widget->parentWidget() != nullptr ? widget->parentWidget()->objectName()
                                                             : QStringLiteral("(none)");
    return QString::fromLatin1(widget->metaObject()->className()) + " '" + name + "' in '" +
           parent + "'";
}

bool Reachable(QWidget& window, QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isVisibleTo(&window) &&
           widget->window() == &window;
}

// What names a control for a reader. A list box on Linux gives its value as its name (an own
// accessible name is not used there): what names it is its label relation, a buddy label or
// the titled frame it sits in.
QString NameOf(QWidget* widget) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
    if (control == nullptr) {
        return QString();
    }
    if (qobject_cast<QComboBox*>(widget) == nullptr) {
        return control->text(QAccessible::Name).trimmed();
    }
    QString name;
    for (const auto& [label, relation] : control->relations(QAccessible::Label)) {
        name += label->text(QAccessible::Name);
    }
    return name.trimmed();
}

// Every control in the window that Tab can reach and that has no accessible name.
QStringList UnnamedControls(QWidget& window) {
    QStringList unnamed;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (Reachable(window, widget) && NameOf(widget).isEmpty()) {
            unnamed << Describe(widget);
        }
    }
    return unnamed;
}

#define EXPECT_ALL_NAMED(window)                                                                   \
    EXPECT_EQ(UnnamedControls(window).join(QStringLiteral("\n")).toStdString(), "")                \
        << (window).objectName().toStdString()

// A file with a named channel, a blank one and one the radio cannot use.
class AccessibilityTest : public WindowTest {
protected:
    static constexpr std::int16_t kMemory0 = 6;

    void openClubFile() {
        writeKnownVersionProfile();
        const std::string path = makeCloneFile("club.kln", [](clsRig_Master& m) {
            clsRig_Ch& three = m.Channel(ChannelRef::Memory(3));
            three.setAppearCh(true);
            three.setFreqOp_Pure(14560000);
            three.setName("GB3DD");
            clsRig_Ch& twelve = m.Channel(ChannelRef::Memory(12));
            twelve.setAppearCh(true);
            twelve.setFreqOp_Pure(17400000); // outside the version's ranges: "( ! )"
        });
        run();
        willOpen(path, "club.kln");
        entry("mnuFile", 1)->trigger();
        select(QStringLiteral("  0- 99"));
    }

    // Runs `open`, which shows a modal dialog, and walks the dialog before closing it.
    void walkModal(const std::function<void()>& open) {
        bool walked = false;
        QTimer::singleShot(0, &window(), [&walked] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_ALL_NAMED(*dialog);
            walked = true;
            dialog->reject();
        });
        open();
        EXPECT_TRUE(walked);
    }

    QString status() { return window().findChild<QLabel*>(QStringLiteral("lblStatus"))->text(); }
};

TEST_F(AccessibilityTest, EveryReachableControlOfEveryWindowHasAName) {
    openClubFile();
    EXPECT_ALL_NAMED(window());
    // The toolbar's buttons take no Tab stop, but a reader still names each picture.
    int buttons = 0;
    for (QToolButton* button : window().findChildren<QToolButton*>()) {
        if (button->defaultAction() != nullptr && button->isVisibleTo(&window())) {
            ++buttons;
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(button)
                             ->text(QAccessible::Name)
                             .trimmed()
                             .isEmpty())
                << button->defaultAction()->objectName().toStdString();
        }
    }
    EXPECT_GE(buttons, 17);

    walkModal([this] { entry("mnuEdit", 0)->trigger(); });
    walkModal([this] { entry("mnuFile", 5)->trigger(); });
    grid()->setCurrentIndex(grid()->model()->index(3, 0)); // a channel in use
    walkModal([this] { entry("mnuEdit", EditCommandsUi::kSetField)->trigger(); });
    // Qt's own Print Preview, after the Print dialog is answered with one section.
    bool previewed = false;
    QTimer::singleShot(0, &window(), [&] {
        frmPrint& print = window().printCommands().dialog();
        print.chkPrint_Memory(0)->click();
        QTimer::singleShot(0, &window(), [&] {
            auto* preview = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(preview, nullptr);
            EXPECT_ALL_NAMED(*preview);
            previewed = true;
            preview->reject();
        });
        print.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    entry("mnuFile", MainMenus::kPrintPreview)->trigger();
    EXPECT_TRUE(previewed);

    // A cell edited in place: its editor says which column it edits.
    for (const int column : {1, 2}) { // a text box for the frequency, a list for the duplex
        grid()->edit(grid()->model()->index(3, column));
        QWidget* editor = nullptr;
        for (QWidget* open : grid()->findChildren<QWidget*>(QStringLiteral("gridCellEditor"))) {
            editor = open->isVisible() ? open : editor;
        }
        ASSERT_NE(editor, nullptr) << column;
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(editor);
        ASSERT_NE(box, nullptr);
        // A list box is named by its label relation on Linux, as NameOf reads it.
        EXPECT_EQ(NameOf(editor), header(column).trimmed()) << column;
        QTest::keyClick(editor, Qt::Key_Escape); // drops the edit
        EXPECT_FALSE(editor->isVisible());
    }
    for (const int settings : {0, 1}) { // DTMF Autodial and Setting open without blocking
        entry("mnuView", settings)->trigger();
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_ALL_NAMED(*dialog);
        static_cast<QDialog*>(dialog)->reject();
    }

    window().setHelpFile(TESSARN_BUNDLED_HELP);
    entry("mnuHelp", 0)->trigger();
    ASSERT_NE(window().HelpWindow(), nullptr);
    EXPECT_ALL_NAMED(*window().HelpWindow());

    frmAbout about(&window());
    about.show();
    EXPECT_ALL_NAMED(about);
    frmCompare compare("edited.kln", {"mem-0 003 Frequency: 145.600000 -> 146.000000"}, &window());
    compare.show();
    EXPECT_ALL_NAMED(compare);
    frmOtherDevice device({{"/dev/ttyUSB0", "USB serial"}}, "/dev/ttyUSB0", &window());
    device.show();
    EXPECT_ALL_NAMED(device);
    ChannelCsvImportForm form(window().master(), "Location,Name,Frequency\r\n5,A,145.5\r\n",
                              std::int16_t{3});
    frmImportCsv import("list.csv", form, &window());
    import.show();
    EXPECT_ALL_NAMED(import);
    frmCloneProgress progress(&window());
    progress.show();
    EXPECT_ALL_NAMED(progress);
}

TEST_F(AccessibilityTest, TheInitialSetupHasNamesToo) {
    run(); // no radio version known yet: the setup comes first
    ASSERT_NE(program->setupDialog(), nullptr);
    EXPECT_ALL_NAMED(*program->setupDialog());
}

TEST_F(AccessibilityTest, GridCellsReadAsShownWithTheirCaptionAndTheRowInOneLine) {
    openClubFile();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Channels"));
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->rowCount(), 100);
    // The header names a reader is given: every column its own, the closing one too.
    const auto headerNameOf = [&cells](int row, int column) {
        const QList<QAccessibleInterface*> headers =
            cells->cellAt(row, column)->tableCellInterface()->columnHeaderCells();
        EXPECT_EQ(headers.size(), 1);
        const QString name = headers.front()->text(QAccessible::Name);
        // Qt 6.4 makes a new header interface on every call and leaves it to the caller;
        // handing it to the registry first makes the deletion right on any Qt.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(headers.front()));
        return name;
    };
    const auto model = qobject_cast<ChannelGridModel*>(grid()->model());
    std::map<QString, int> columnOf;
    for (int column = 0; column < cells->columnCount(); ++column) {
        const QString name = headerNameOf(0, column);
        EXPECT_FALSE(name.isEmpty()) << "column " << column << " has no name";
        EXPECT_TRUE(columnOf.emplace(name, column).second)
            << "columns " << columnOf[name] << " and " << column << " are both \""
            << name.toStdString() << "\"";
        const std::int16_t item = model->itemAt(column);
        if (item != GridItem::kBankCh && item != GridItem::kFiller) {
            EXPECT_EQ(name, header(column).trimmed()) << "the caption names the others";
        }
    }
    ASSERT_TRUE(columnOf.count(QStringLiteral("Bank CH")));
    ASSERT_TRUE(columnOf.count(QStringLiteral("Skip")));
    for (int row = 0; row < cells->rowCount(); ++row) {
        for (int column = 0; column < cells->columnCount(); ++column) {
            QAccessibleInterface* cell = cells->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            const std::string shown = this->cell(row, column).toStdString();
            const std::int16_t item = model->itemAt(column);
            const bool offSkip = item == GridItem::kSkip && shown.empty() &&
                                 window().master().Channel(ChannelRef::Memory(static_cast<std::int16_t>(row))).AppearCh();
            if (item != GridItem::kFiller && !offSkip) {
                ASSERT_EQ(cell->text(QAccessible::Name).toStdString(), SpokenText::Cell(shown))
                    << row << "/" << column;
            }
        }
    }
    const auto spoken = [&cells](int row, int column) {
        QAccessibleInterface* cell = cells->cellAt(row, column);
        return (cell->text(QAccessible::Name) + " | " + cell->text(QAccessible::Description))
            .toStdString();
    };
    EXPECT_EQ(spoken(3, 0), "003 | Memory 003, in use, 145.600 MHz, GB3DD");
    EXPECT_EQ(spoken(3, 1), "145.600000 | Frequency, 145.600000");
    EXPECT_EQ(spoken(4, 1), "blank | Frequency, blank");
    // An in-use channel's empty Skip is off; a blank channel's is blank.
    ASSERT_TRUE(window().master().Channel(ChannelRef::Memory(0)).AppearCh());
    EXPECT_EQ(spoken(0, columnOf[QStringLiteral("Skip")]), "off | Skip, off");
    EXPECT_EQ(spoken(4, columnOf[QStringLiteral("Skip")]), "blank | Skip, blank");
    EXPECT_EQ(spoken(3, columnOf[QStringLiteral("Bank CH")]), "0 | Bank CH, 0");
    EXPECT_EQ(spoken(3, columnOf[QStringLiteral("End of row")]), "end of row | End of row, end of row");
    EXPECT_EQ(spoken(12, 1), "174.000000, the radio cannot use this frequency | Frequency, "
                             "174.000000, the radio cannot use this frequency");
}

TEST_F(AccessibilityTest, TreeSaysEachListsCountsAndTheStatusLineTellsUndoAndRedo) {
    openClubFile();
    const auto treeNode = [this](const QString& text) {
        return node(text)->data(0, Qt::AccessibleTextRole).toString().toStdString();
    };
    const std::string before = treeNode(QStringLiteral("  0- 99"));
    ASSERT_EQ(before.rfind("Memory 0 to 99, 100 channels, ", 0), 0u) << before;
    EXPECT_EQ(treeNode(QStringLiteral("Memory CH")), "Memory CH");
    // What the accessibility layer reports for the node is that text.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(tree());
    ASSERT_NE(list, nullptr);
    bool found = false;
    for (int i = 0; i < list->childCount(); ++i) {
        found = found || list->child(i)->text(QAccessible::Name).toStdString() == before;
    }
    EXPECT_TRUE(found);

    grid()->setCurrentIndex(grid()->model()->index(3, 0));
    entry("mnuEdit", 6)->trigger(); // Delete
    const std::string after = treeNode(QStringLiteral("  0- 99"));
    const auto inUse = [](const std::string& text) {
        return std::stoi(text.substr(text.find("channels, ") + 10));
    };
    EXPECT_EQ(inUse(after), inUse(before) - 1) << after;

    const QString undo = entry("mnuEdit", EditCommandsUi::kUndo)->text().remove('&');
    ASSERT_TRUE(undo.startsWith(QStringLiteral("Undo ")));
    entry("mnuEdit", EditCommandsUi::kUndo)->trigger();
    EXPECT_EQ(status(), "Undid " + undo.mid(5));
    EXPECT_EQ(treeNode(QStringLiteral("  0- 99")), before);
    entry("mnuEdit", EditCommandsUi::kRedo)->trigger();
    EXPECT_EQ(status(), "Redid " + undo.mid(5));
    EXPECT_EQ(treeNode(QStringLiteral("  0- 99")), after);
}

TEST(Announcer, ShowsTheTextAndKeepsItAsTheLabelsName) {
    EnsureQtApplication();
    QLabel line;
    Announcer announcer(line);
    announcer.say(std::string("Clone reading succeeded."));
    announcer.say(QString()); // nothing to say leaves the last status
    EXPECT_EQ(announcer.last(), QStringLiteral("Clone reading succeeded."));
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(&line);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(QAccessible::Name), QStringLiteral("Clone reading succeeded."));
}

} // namespace
