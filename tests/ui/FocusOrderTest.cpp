// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditWindowFixture.h"

#include "edit/EditCommands.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmCompare.h"
#include "ui/dialogs/frmEditCommon.h"
#include "ui/dialogs/frmEditDTMF.h"
#include "ui/dialogs/frmHelp.h"
#include "ui/dialogs/frmOtherDevice.h"
#include "ui/dialogs/frmPrint.h"
#include "ui/dialogs/frmSetField.h"

#include <memory>

namespace {

// The widgets Tab visits in the dialog, in turn, starting after the dialog itself.
std::vector<QWidget*> TabChain(QWidget& dialog) {
    // Follows the focus chain from the dialog round until it comes back to the dialog. It keeps
    // only the dialog's own descendants that are visible within it, enabled and take focus by Tab.
    std::vector<QWidget*> chain;
    for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
        if (dialog.isAncestorOf(w) && w->isVisibleTo(&dialog) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            chain.push_back(w);
    }
    return chain;
}

// The widget's rectangle in the dialog's coordinates, so widgets in different nested layouts can
// be compared.
QRect Place(QWidget& dialog, const QWidget* w) {
    return {w->mapTo(&dialog, QPoint(0, 0)), w->size()};
}

// Where Tab goes against the reading order: to a widget wholly above in the same column, or
// wholly to the left on the same line; or the first stop is not at the top.
std::string ReadingOrderFault(QWidget& dialog) {
    // An empty string means no fault; otherwise the text names the widgets involved.
    const std::vector<QWidget*> chain = TabChain(dialog);
    if (chain.empty())
        return "no widget takes the focus";
    const QRect first = Place(dialog, chain.front());
    // If any stop lies wholly above the first stop, Tab does not start at the top.
    for (const QWidget* w : chain)
        if (Place(dialog, w).bottom() < first.top())
            return "the first stop " + chain.front()->objectName().toStdString() + " is below " +
                   w->objectName().toStdString();
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const QRect a = Place(dialog, chain[i - 1]);
        const QRect b = Place(dialog, chain[i]);
        // The column test is true when the two rectangles overlap horizontally; the line test is
        // true when they overlap vertically. Example: a at x 10..100, y 20..40 and b at x 10..100,
        // y 0..15 share a column, and b's bottom 15 is above a's top 20, so Tab goes back. A b at
        // x 0..5, y 25..35 shares a's line and ends left of a's left edge at 10, which is also a
        // fault.
        const bool sameColumn = b.left() <= a.right() && a.left() <= b.right();
        const bool sameLine = b.top() <= a.bottom() && a.top() <= b.bottom();
        if ((sameColumn && b.bottom() < a.top()) || (sameLine && b.right() < a.left()))
            return "Tab goes back from " + chain[i - 1]->objectName().toStdString() + " to " +
                   chain[i]->objectName().toStdString();
    }
    return {};
}

TEST_F(EditWindowTest, EveryDialogTabsInReadingOrder) {
    const ChannelRef at{6, 5};
    EditChForm form(master(), at);
    std::string refusal;
    // The edit dialog needs a form reset from a live edit session before it can be shown.
    const auto session = EditCommands::BeginEdit(master(), at, refusal);
    ASSERT_TRUE(session);
    form.Reset(session->workCopy, session->newChNo, session->selectChEnable);
    auto edit = std::make_unique<frmEditCh>(dialogs, &window());
    edit->setForm(form);

    // The dialogs are parented to the window, but these pointers delete them when the test ends.
    std::vector<std::unique_ptr<QWidget>> dialogsShown;
    dialogsShown.push_back(std::move(edit));
    dialogsShown.push_back(std::make_unique<frmEditCommon>(&window()));
    dialogsShown.push_back(std::make_unique<frmEditDTMF>(&window()));
    dialogsShown.push_back(std::make_unique<frmPrint>(dialogs, &window()));
    dialogsShown.push_back(std::make_unique<frmAbout>(&window()));
    dialogsShown.push_back(std::make_unique<frmHelp>(&window()));
    dialogsShown.push_back(std::make_unique<frmOtherDevice>(std::vector<SerialPortEntry>{},
                                                            "/dev/ttyUSB0", &window()));
    dialogsShown.push_back(
        std::make_unique<frmCompare>("x.kln", std::vector<std::string>{"a"}, &window()));
    dialogsShown.push_back(
        std::make_unique<frmSetField>(dialogs, master(), ChannelRows::Of(6, {5, 7}), &window()));
    // Each dialog is shown alone, and events are processed so its layout gives real geometry
    // before the order is checked. The dialog's object name tags any failure.
    for (const auto& dialog : dialogsShown) {
        dialog->show();
        QApplication::processEvents();
        EXPECT_EQ(ReadingOrderFault(*dialog), "") << dialog->objectName().toStdString();
        dialog->hide();
    }
    // The form is detached from the edit dialog before the vector destroys the dialogs.
    static_cast<frmEditCh*>(dialogsShown.front().get())->releaseForm();
}

} // namespace
