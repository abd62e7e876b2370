// SPDX-License-Identifier: GPL-3.0-or-later
// The clone service against dravian-sim on a pseudo-terminal, on the serial link and pump the
// programs use: every outcome with the text the user is told, what the document became and
// which backups were made. Both front ends show these outcomes as they come.
#include "session/CloneService.h"
#include "CloneE2EFixture.h"
#include "clone/CloneStopText.h"
#include "clonefile/CloneBackups.h"
#include "document/TessarnDocument.h"
#include "platform/ClonePump.h"
#include "platform/EventLoopClonePump.h"
#include "platform/QtSerialLink.h"
#include "platform/SteadyTickSource.h"
#include "session/CloneStack.h"
#include "session/ICloneObserver.h"
#include "support/QtTestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace clone_e2e {
namespace {

// Follows the progress, and wants the clone stopped once it has passed stopAt.
class Observer : public ICloneObserver {
public:
    void CloneBegun(const std::string& caption) override { captions.push_back(caption); }
    void CloneProgressed(const CloneProgressStep& step) override {
        highest = std::max(highest, step.lastEeAdr);
    }
    void CloneEnded() override { ++ended; }
    bool StopWanted() override { return stopAt >= 0 && highest >= stopAt; }
    bool ConfirmStop(const std::string& /*question*/) override { return true; }
    void BackupNotSaved(const std::string& problem) override { notes.push_back(problem); }
    void FailedOutsideOperation(const std::string& text) override { notes.push_back(text); }

    std::int32_t stopAt = -1;
    std::int32_t highest = -1;
    std::vector<std::string> captions;
    std::size_t ended = 0;
    std::vector<std::string> notes;
};

// Records what the document told its listener.
class Changes : public IDocumentListener {
public:
    void DocumentChanged(const DocumentEvent& event) override { seen.push_back(event.what); }
    std::vector<DocumentChange> seen;
};

enum class Command { Read, Write, WriteVerify };

struct Case {
    const char* name;
    std::vector<std::string> simArgs;
    Command command;
    std::int32_t stopAt;
    CloneService::Result result;
    std::string headline;             // the first line of the text told ("" for none)
    std::vector<std::string> backups; // the kinds made, in the order of their names
};

std::string Headline(const std::string& text) {
    return text.substr(0, text.find('\r'));
}

const std::string kWritten = "Clone writing succeeded.";
const std::string kVerified =
    "Clone writing succeeded. Verified: the radio holds what was written.";

class CloneServiceTest : public CloneE2ETest {
protected:
    // The simulator is paced like a fast wire, so that a stop can come in the middle.
    std::string StartPacedSim(std::vector<std::string> args) {
        args.insert(args.end(), {"--pace", "115200"});
        return StartSim(args);
    }

    // The kinds of the backups made, in the order of their names.
    // The kinds of the backups made, in alphabetical order: two backups of one clone may carry
    // the same second or two seconds one apart, so their order by name says nothing.
    std::vector<std::string> BackupKinds() const {
        std::vector<std::string> kinds;
        for (const std::string& path : Backups()) {
            const std::string name = std::filesystem::path(path).stem().string();
            kinds.push_back(name.substr(name.find('-', name.find('_')) + 1));
        }
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    }
};

TEST_F(CloneServiceTest, TellsEachOutcomeAndKeepsTheDocumentInOrder) {
    QtTestApp();
    const Case cases[] = {
        {"read", {}, Command::Read, -1, CloneService::Result::Done, "", {"read"}},
        {"read fault",
         {"--bad-checksum", "20"},
         Command::Read,
         -1,
         CloneService::Result::Failed,
         "Illegal data.",
         {}},
        {"read stopped", {}, Command::Read, 0x400, CloneService::Result::Stopped, "", {}},
        {"write", {}, Command::Write, -1, CloneService::Result::Done, kWritten, {"write"}},
        {"write refused",
         {"--write-result", "1"},
         Command::Write,
         -1,
         CloneService::Result::Failed,
         "Cannot write cloning data.",
         {}},
        {"write stopped",
         {},
         Command::Write,
         0x400,
         CloneService::Result::Stopped,
         Headline(CloneStopText::WriteStoppedText()),
         {}},
        {"verified",
         {},
         Command::WriteVerify,
         -1,
         CloneService::Result::Done,
         kVerified,
         {"write-verified"}},
        {"verify mismatch",
         {"--corrupt-stored", "0035"},
         Command::WriteVerify,
         -1,
         CloneService::Result::VerifyFailed,
         "Verify failed: the radio holds something other than what was written (written -> "
         "read back):",
         {"verify", "write"}},
        {"read back fails",
         {"--skip-packet", "7"},
         Command::WriteVerify,
         -1,
         CloneService::Result::NotVerified,
         "Written, but not verified: the radio could not be read back.",
         {"write-unverified"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(backups);
        Model model(folder.file(std::string(c.name) + ".ini"));
        TessarnDocument document(model.master);
        Changes changes;
        document.setListener(&changes);
        const std::string pty = StartPacedSim(c.simArgs);
        ASSERT_FALSE(pty.empty());
        QtSerialLink link;
        SteadyTickSource clock;
        CloneStack stack(model.master, link, clock);
        ClonePump pump(link, stack.poll());
        EventLoopClonePump operationPump(pump);
        CloneService service(document, stack, operationPump);
        Observer observer;
        observer.stopAt = c.stopAt;
        service.setObserver(&observer);
        service.setBackupFolder(CloneBackups::DefaultFolder());
        service.setPort(1, pty);
        model.master.WriteToEep();
        clsZazEeprom before;
        before.CopyFrom(model.master.Radio().eepImage);

        CloneService::Outcome outcome;
        switch (c.command) {
        case Command::Read:
            outcome = service.Read();
            break;
        case Command::Write:
        case Command::WriteVerify:
            outcome = service.Write(service.CheckWrite(), CloneService::Accepted::Shown,
                                    c.command == Command::WriteVerify);
            break;
        }

        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(Headline(outcome.text), c.headline) << outcome.text;
        EXPECT_EQ(BackupKinds(), c.backups);
        EXPECT_TRUE(observer.notes.empty());
        EXPECT_EQ(observer.ended, observer.captions.size());
        EXPECT_FALSE(service.Running());
        EXPECT_FALSE(stack.port().comOpen());
        const bool replaced = c.command == Command::Read && outcome.ok();
        EXPECT_EQ(changes.seen.size(), replaced ? 1u : 0u);
        EXPECT_EQ(document.UndoLabel(), replaced ? "Read" : "");
        if (!replaced) {
            EXPECT_TRUE(model.master.Radio().eepImage.IsSameAs(before));
        }
        document.setListener(nullptr);
        sim.Stop(std::chrono::seconds(20));
    }
}

TEST(CloneServiceText, InformationShowsASpaceForEveryCommentByteOutsidePrintableAscii) {
    ByteString answer(26, 0);
    const std::string comment = "A\x1F"
                                "B\x7F"
                                "C\x80\xFF~ !12345678";
    std::copy_n(comment.begin(), 16, answer.begin() + 7);
    EXPECT_EQ(CloneService::InformationText(answer),
              "Model : Dravian\r\n\r\nComment : A B C  ~ !123456");
}

} // namespace
} // namespace clone_e2e
