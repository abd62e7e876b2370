// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "print/PrintChannelColumns.h"
#include "printrender/PrintRenderer.h"
#include "ui/commands/PrintCommands.h"
#include "ui/dialogs/frmPrint.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// In this fixture the profile already names a known version, so Print commands reach their dialog
// without the setup dialog first. The PDF path chooser is replaced by one that counts each
// question and answers with pdfPath.
class PrintTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeKnownVersionProfile();
        run();
        // The chooser reads pdfPath through this on every call, so a test may change pdfPath after
        // SetUp, as the failed-export test does.
        window().printCommands().setPdfPathChooser([this]() -> std::optional<std::string> {
            ++pathQuestions;
            return pdfPath;
        });
    }

    frmPrint& dialog() { return window().printCommands().dialog(); }

    // Answers the Print dialog once it is open, then runs the File menu entry.
    void runAnswering(int entryIndex, const std::function<void(frmPrint&)>& answer) {
        // The timer is queued before the trigger because the trigger returns only after the dialog
        // has been answered and the command has run. The zero-delay timer fires while the dialog
        // is showing. An ASSERT that fails in here leaves only this lambda, not the test.
        QTimer::singleShot(0, &window(), [this, answer] {
            ASSERT_TRUE(dialog().isVisible());
            answer(dialog());
        });
        entry("mnuFile", entryIndex)->trigger();
    }

    static void ok(frmPrint& d) { d.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click(); }

    // The pages of a PDF as text, or nothing when no text extractor is installed.
    static std::optional<std::vector<std::string>> pdfPages(const std::string& path) {
        // Returning nullopt instead of failing lets tests skip their text checks on machines
        // without pdftotext.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            return std::nullopt;
        QProcess extract;
        extract.start(
            QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QString::fromStdString(path), QStringLiteral("-")});
        // The wait allows up to two minutes. With "-" as its output, pdftotext writes to standard
        // output and separates pages with form feeds, and blank pieces such as a trailing one are
        // dropped.
        EXPECT_TRUE(extract.waitForFinished(120000));
        std::vector<std::string> pages;
        for (const QString& page : QString::fromUtf8(extract.readAllStandardOutput()).split('\f'))
            if (!page.trimmed().isEmpty())
                pages.push_back(page.toStdString());
        return pages;
    }

    // The header titles of the pages, each section once, in page order.
    static std::vector<std::string> sectionsOf(const std::vector<std::string>& pages) {
        std::vector<std::string> titles;
        for (const std::string& page : pages) {
            // The header is the page's first line, and the title is what comes before the program
            // name on it. Each page must also carry the revision line and the footer text.
            const std::string first = page.substr(0, page.find('\n'));
            // Spacing inside the title follows the layout: compare it with single spaces.
            const std::string title = QString::fromStdString(first.substr(0, first.find("Tessarn")))
                                          .simplified()
                                          .toStdString();
            EXPECT_NE(first.find("Tessarn Revision1.0"), std::string::npos) << first;
            EXPECT_NE(page.find("Velk Inc."), std::string::npos) << title;
            // Only consecutive repeats collapse. A section running over several pages is listed
            // once, but a section that came back later would be listed twice.
            if (titles.empty() || titles.back() != title)
                titles.push_back(title);
        }
        return titles;
    }

    // pathQuestions counts the chooser's calls, and pdfPath is the answer the chooser gives.
    int pathQuestions = 0;
    std::string pdfPath = file("out.pdf");
};

// Ticking All disables the single boxes and the list choice, and unticking enables them again.
// List index 1 swaps the memory frame for the bank frame. Ticking All again with the bank list
// chosen must print the VFOs, every bank and then the remaining sections, asking for a path just
// once.
TEST_F(PrintTest, AllWithBankExportsEverySectionOnPagesOfItsOwn) {
    EXPECT_TRUE(entry("mnuFile", 5)->isEnabled());
    runAnswering(MainMenus::kExportPdf, [](frmPrint& d) {
        d.chkPrint_All()->click();
        EXPECT_FALSE(d.chkPrint_Menu(0)->isEnabled());
        EXPECT_FALSE(d.cboPrint_Memory()->isEnabled());
        EXPECT_FALSE(d.chkPrint_Memory(0)->isEnabled());
        d.chkPrint_All()->click();
        EXPECT_TRUE(d.cboPrint_Memory()->isEnabled());
        d.cboPrint_Memory()->setCurrentIndex(1);
        EXPECT_TRUE(d.fraPrint_Memory()->isHidden());
        EXPECT_FALSE(d.fraPrint_Bank()->isHidden());
        d.chkPrint_All()->click();
        ok(d);
    });
    EXPECT_EQ(pathQuestions, 1);
    const auto pages = pdfPages(file("out.pdf"));
    if (!pages)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    EXPECT_EQ(sectionsOf(*pages),
              (std::vector<std::string>{"VFO A",     "VFO B",  "Bank A", "Bank B", "Bank C",
                                        "Bank D",    "Bank E", "Bank F", "Bank G", "Bank H",
                                        "Bank J",    "Bank L", "Bank N", "Bank O", "Bank P",
                                        "Bank Q",    "Bank R", "Bank T", "Bank U", "Bank Y",
                                        "Scan Edge", "Call",   "TV Ch",  "Common", "DTMF"}));
}

TEST_F(PrintTest, ChosenSectionsCarryTheirCells) {
    runAnswering(MainMenus::kExportPdf, [](frmPrint& d) {
        // Memory block 0 and menu entry 6 are ticked, which gives the "Memory 0 - 99" and "DTMF"
        // sections.
        d.chkPrint_Memory(0)->click();
        d.chkPrint_Menu(6)->click();
        ok(d);
    });
    const auto pages = pdfPages(file("out.pdf"));
    if (!pages)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    EXPECT_EQ(sectionsOf(*pages), (std::vector<std::string>{"Memory 0 - 99", "DTMF"}));
    EXPECT_NE(pages->front().find("DTCS Code"), std::string::npos);
    EXPECT_NE(pages->front().find("000"), std::string::npos);
    // The block's last channel runs on to the next page under a repeated heading.
    ASSERT_GE(pages->size(), 3u);
    EXPECT_NE(pages->at(1).find("099"), std::string::npos);
    EXPECT_NE(pages->at(1).find("Frequency"), std::string::npos);
    EXPECT_NE(pages->back().find("Channel Selection"), std::string::npos);
}

// Every text of the print-out fits its column as drawn, also a frequency the radio cannot use
// with its mark, on a PDF page and on a printer's.
TEST_F(PrintTest, EveryCellFitsItsColumnAsDrawn) {
    constexpr std::int16_t kMemory0 = 6;
    // Memory 3 gets a frequency the radio cannot use and a name of wide letters, the widest texts
    // its columns must hold. The value 99999000 is shown as " 999.990000(!)" with its mark.
    ASSERT_TRUE(window().document().Change("Edit", [](clsRig_Master& master) {
        clsRig_Ch& channel = master.Channel(ChannelRef::Memory(3));
        channel.setAppearCh(true);
        channel.setFreqOp_Pure(99999000);
        channel.setName("WWWWWW");
        return true;
    }));
    const PrintTable table =
        PrintChannelColumns::ChannelTable(window().master(), kMemory0, "Memory 0 - 99");
    const auto frequency = std::find_if(table.columns.begin(), table.columns.end(),
                                        [](const PrintColumn& c) { return c.heading == "Frequency"; });
    ASSERT_NE(frequency, table.columns.end());
    // Row 3 is the memory channel edited above. The column is found by its heading, not by a fixed
    // index.
    const std::string marked = table.rows[3][static_cast<std::size_t>(frequency - table.columns.begin())];
    ASSERT_EQ(marked, " 999.990000(!)");

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The same table is fitted once for a PDF writer and once for a high-resolution printer, and
    // the fit must hold for each device's own font metrics.
    for (const QPaintDevice* device : std::initializer_list<const QPaintDevice*>{&pdf, &printer}) {
        const std::vector<PrintColumn> columns = PrintRenderer::FittedColumns(table, *device);
        ASSERT_EQ(columns.size(), table.columns.size());
        QFont font;
        font.setPixelSize(8); // the print-out's text, in points
        const QFontMetricsF metrics(font, device);
        const auto width = [&metrics](const std::string& text) {
            return metrics.horizontalAdvance(QString::fromStdString(text));
        };
        for (std::size_t column = 0; column < columns.size(); ++column) {
            // Fitting only widens a column, never below its table width, and every heading and
            // cell fits with 3 points to spare.
            EXPECT_GE(columns[column].widthTwips, table.columns[column].widthTwips);
            EXPECT_LE(width(columns[column].heading), columns[column].WidthPoints() - 3)
                << columns[column].heading;
            for (const std::vector<std::string>& row : table.rows)
                EXPECT_LE(width(row[column]), columns[column].WidthPoints() - 3) << row[column];
        }
    }
}

// The first opening ticks a box and then cancels. Every later opening must show all boxes
// unticked, so no selection carries over between openings.
TEST_F(PrintTest, CancelOrNothingSelectedExportsNothingAndEachOpeningStartsClear) {
    runAnswering(MainMenus::kExportPdf, [](frmPrint& d) {
        d.chkPrint_Menu(0)->click();
        d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    // Print, Print Preview and Export PDF alike: OK with nothing ticked says so and the dialog
    // stays open, cleared at each opening, until Cancel.
    for (const int entryIndex : {5, MainMenus::kPrintPreview, MainMenus::kExportPdf}) {
        // The list is cleared each round, so the single dialog expected is the warning from this
        // opening.
        dialogs.shown.clear();
        runAnswering(entryIndex, [this](frmPrint& d) {
            for (QCheckBox* box : d.findChildren<QCheckBox*>())
                EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
            EXPECT_TRUE(d.chkPrint_Menu(0)->isEnabled());
            ok(d);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(dialogs.textsOf("warning"),
                      std::vector<std::string>{"Nothing is selected to print."});
            d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        });
        EXPECT_FALSE(dialog().isVisible()) << entryIndex;
        EXPECT_EQ(dialogs.shown.size(), 1u) << entryIndex;
    }
    // Neither Cancel nor an OK with nothing ticked asks for a path or writes the file.
    EXPECT_EQ(pathQuestions, 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file("out.pdf"))));
}

// Switching the list shows one frame and hides the other, and the dialog's size must not change in
// either direction.
TEST_F(PrintTest, TheDialogKeepsItsSizeWhenTheListSwitches) {
    runAnswering(MainMenus::kExportPdf, [](frmPrint& d) {
        const QSize size = d.size();
        d.cboPrint_Memory()->setCurrentIndex(1);
        EXPECT_FALSE(d.fraPrint_Bank()->isHidden());
        EXPECT_EQ(d.size(), size);
        d.cboPrint_Memory()->setCurrentIndex(0);
        EXPECT_FALSE(d.fraPrint_Memory()->isHidden());
        EXPECT_TRUE(d.fraPrint_Bank()->isHidden());
        EXPECT_EQ(d.size(), size);
        d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
}

TEST_F(PrintTest, AFailedExportWarnsAndWritesNothing) {
    // The folder does not exist, so writing fails. The warning must be the only dialog and must
    // name the path.
    pdfPath = file("missing-folder/out.pdf");
    runAnswering(MainMenus::kExportPdf, [](frmPrint& d) {
        d.chkPrint_Menu(1)->click();
        ok(d);
    });
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].what, "warning");
    EXPECT_EQ(dialogs.shown[0].text, "Cannot write " + pdfPath);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdfPath)));
}

} // namespace
