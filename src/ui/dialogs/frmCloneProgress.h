// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "session/CloneProgressSpeech.h"
#include "session/CloneProgressStep.h"

#include <QDialog>

#include <cstdint>

class Announcer;
class QLabel;
class QProgressBar;
class QPushButton;
class QShowEvent;
class QCloseEvent;

// The modal "Cloning" dialog: a progress bar that follows the clone in progress, a line saying
// what the clone does or waits for and the tenth reached (CloneProgressSpeech; a live line, so
// a screen reader hears each change once), and a Cancel button. The poll tick updates it
// (Update) and closes it when the clone has ended (Terminate). Cancel, Escape and the close
// button only ask for the clone to stop (cancelRequested); whoever runs the clone decides and
// closes it.
class frmCloneProgress : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaximum = 100;

    explicit frmCloneProgress(QWidget* parent = nullptr);

    // Sets the bar, limited to 0 … kMaximum.
    void Value(int value);
    int value() const;
    // What the clone does or waits for.
    QString activity() const;
    // The line under the bar, as a screen reader is told it: the activity and the tenth
    // reached ("Reading the radio… 40 %").
    QString spoken() const;
    // Ends the modal display (if shown) and re-arms the first-show handling.
    void Terminate();
    // Moves the dialog back onto its screen where it overlaps a screen edge.
    void FormAdjust();
    // Centres the dialog over the owner window (nothing when there is none).
    void CentreOver(const QWidget* owner);

    // One poll tick: closes the dialog when the clone no longer runs, otherwise shows how far
    // it is. Only a shown dialog is touched.
    void Update(bool opRunning, const CloneProgressStep& step);

signals:
    // The user asked to stop the clone (Cancel, Escape or the close button).
    void cancelRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QProgressBar* pgbClone_ = nullptr;
    QLabel* lblActivity_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    Announcer* announcer_ = nullptr;
    CloneProgressSpeech speech_;
    bool firstShowPending_ = true;
};
