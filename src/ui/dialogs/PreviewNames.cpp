// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/PreviewNames.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

void PreviewNames::Give(QWidget& preview) {
    for (QComboBox* zoom : preview.findChildren<QComboBox*>()) {
        zoom->setAccessibleName(QStringLiteral("Zoom"));
        // A reader on Linux names a list box by its label, so the box gets one in its toolbar.
        auto* bar = qobject_cast<QToolBar*>(zoom->parentWidget());
        // A zoom box outside a toolbar gives an empty list, so bar is dereferenced only when it is
        // not null.
        for (QAction* place : bar != nullptr ? bar->actions() : QList<QAction*>()) {
            // The label goes in front of the action that holds the zoom box, which puts it just
            // before the box in the toolbar.
            if (bar->widgetForAction(place) == zoom) {
                // The ampersand gives Alt+Z, and the buddy passes that key's focus on to the zoom
                // box.
                auto* label = new QLabel(QStringLiteral("&Zoom "), bar);
                label->setBuddy(zoom);
                bar->insertWidget(place, label);
                // One label per zoom box; without the break, the loop could go on and add more.
                break;
            }
        }
        // An editable zoom box gets the same name on its typing field.
        if (QLineEdit* typed = zoom->lineEdit()) {
            typed->setAccessibleName(QStringLiteral("Zoom"));
        }
    }
    for (QLineEdit* edit : preview.findChildren<QLineEdit*>()) {
        // The zoom box's own line edit has the combo box as its parent and keeps the name "Zoom";
        // every other line edit is taken to be the page number.
        if (qobject_cast<QComboBox*>(edit->parentWidget()) == nullptr) {
            edit->setAccessibleName(QStringLiteral("Page"));
        }
    }
    for (QAbstractScrollArea* pages : preview.findChildren<QAbstractScrollArea*>()) {
        pages->setAccessibleName(QStringLiteral("Print preview"));
        // The viewport gets the name as well as the scroll area.
        pages->viewport()->setAccessibleName(QStringLiteral("Print preview"));
    }
}
