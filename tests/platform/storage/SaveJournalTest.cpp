/*
 * Checks that two files written together through a journal end up both old or both new, whatever
 * interrupts the writing. The fixture lays down the old contents, WriteBoth replaces them as one
 * group, and opening a SaveJournal on the same path plays the next start, which completes what the
 * journal holds. The kills are real: a forked child raises SIGKILL at a chosen write step, and the
 * parent looks at what is left.
 */
#include "platform/storage/SaveJournal.h"

#include "platform/storage/Files.h"
#include "support/fakes/FailingDisk.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Contents = std::pair<QString, QString>;

class SaveJournalTest : public testing::Test
{
protected:
    SaveJournalTest() { WriteOld(); }

    void WriteOld() const
    {
        EXPECT_TRUE(Files::WriteAtomically(First, "old first"));
        EXPECT_TRUE(Files::WriteAtomically(Second, "old second"));
    }

    void WriteBoth() const
    {
        // Has to come before the writes. They are held back while it lives and let go when it is
        // destroyed, which is after the check that the old contents still stand.
        const SaveJournal::Together together;
        EXPECT_TRUE(Files::WriteAtomically(First, "new first"));
        EXPECT_TRUE(Files::WriteAtomically(Second, "new second"));
        EXPECT_EQ(Files::Read(First), "old first") << "held until the end";
    }

    /// Both files as a run that starts now finds them.
    Contents AtNextStart() const
    {
        // Opened before the files are read, as its constructor is what completes an interrupted
        // group. A missing file turns into "none", which matches neither the old contents nor the
        // new.
        const SaveJournal next(Journal);
        return {QString::fromUtf8(Files::Read(First).value_or("none")),
                QString::fromUtf8(Files::Read(Second).value_or("none"))};
    }

    const QTemporaryDir folder;
    // The paths below are built from the folder, so it has to be declared first.
    const QString Journal = folder.filePath("journal.bin");
    const QString First = folder.filePath("Saves/first.save");
    const QString Second = folder.filePath("Saves/second.dat");
};

} // namespace

TEST_F(SaveJournalTest, AKillAtAnyStepLeavesBothFilesOldOrBothNew)
{
    const Contents old{"old first", "old second"};
    const Contents written{"new first", "new second"};
    int kills = 0;
    // Round n lets n write steps pass and kills the child at the next one. The loop ends with the
    // first round that the child survives, so `kills` ends as the number of steps: with three
    // steps, rounds 0 to 2 are killed and round 3 is not.
    for (bool wasKilled = true; wasKilled; kills += wasKilled) {
        SCOPED_TRACE(kills);
        WriteOld();
        const pid_t child = fork();
        if (child == 0) {
            const SaveJournal journal(Journal);
            Files::SetWriteGate([stepsLeft = kills](Files::WriteStep, const QString&) mutable {
                // The counter is the lambda's own, hence `mutable`. A raise that works does not
                // return; one that fails gives a value other than 0 and lets the step pass.
                return stepsLeft-- > 0 || raise(SIGKILL) != 0;
            });
            WriteBoth();
            // Leaves without running destructors, so the child does not remove the temporary
            // folder under the parent, nor go on with the remaining tests as a second process.
            _exit(EXIT_SUCCESS);
        }
        int status = 0;
        waitpid(child, &status, 0);
        wasKilled = WIFSIGNALED(status);

        const Contents found = AtNextStart();
        EXPECT_TRUE(found == old || found == written)
            << found.first.toStdString() << ", " << found.second.toStdString();
        // The journal is written before either file, so a kill during its steps leaves the old
        // contents. Once its last step is through, the next start can complete both files.
        EXPECT_EQ(found == written, kills >= std::ssize(FailingDisk::EveryStep)) << "new once the journal is there";
        EXPECT_FALSE(QFile::exists(Journal));
    }
    EXPECT_GE(kills, 3 * std::ssize(FailingDisk::EveryStep)) << "the journal and both files are written";
}

TEST_F(SaveJournalTest, AFileThatTheDiskRefusedIsWrittenOnceItCanBeAndToldSo)
{
    enum class Then
    {
        NextStart, ///< A kill, or a disk that takes nothing until the end.
        WrittenAgain,
        Completed ///< A pause, or the end.
    };
    for (const Then then : {Then::NextStart, Then::WrittenAgain, Then::Completed}) {
        SCOPED_TRACE(static_cast<int>(then));
        WriteOld();
        // Declared outside the journal's block, because the callback holds a reference to it.
        std::vector<bool> told;
        {
            SaveJournal journal(Journal);
            {
                // Refuses only the commit of the second file. It is declared before `together` and
                // so destroyed after it, which keeps the refusal in force while the held writes
                // are let go.
                const FailingDisk disk(Files::WriteStep::Commit, "second.dat");
                const SaveJournal::Together together;
                // Both calls report success although nothing has reached the two files yet; the
                // refusal is heard of through WhenDone.
                ASSERT_TRUE(Files::WriteAtomically(First, "new first"));
                ASSERT_TRUE(Files::WriteAtomically(Second, "new second"));
                // A null fault means that the write went through, so a refusal is noted as false
                // and a success as true.
                SaveJournal::WhenDone(Second, [&](const Files::WriteFault* refused) { told.push_back(!refused); });
            }
            EXPECT_EQ(Files::Read(Second), "old second");
            EXPECT_TRUE(QFile::exists(Journal));
            if (then == Then::WrittenAgain) {
                EXPECT_TRUE(Files::WriteAtomically(Second, "newer second"));
            }
            if (then == Then::Completed)
                journal.Complete();
            // The journal has to stay as long as the second file is still owed, and goes once that
            // is settled in either way.
            EXPECT_EQ(QFile::exists(Journal), then == Then::NextStart);
        }
        const std::vector<bool> refusedThenWritten{false, true};
        EXPECT_EQ(told, then == Then::NextStart ? std::vector{false} : refusedThenWritten);
        // A later write of the same file must win over the contents that the journal still held
        // for it.
        const Contents expected{"new first", then == Then::WrittenAgain ? "newer second" : "new second"};
        EXPECT_EQ(AtNextStart(), expected);
        EXPECT_FALSE(QFile::exists(Journal));
    }
}

TEST_F(SaveJournalTest, ADamagedJournalIsKeptAsideAndChangesNothing)
{
    // A journal that a kill left, with the second file's name turned into one as long that lies outside the folder.
    const auto leadingOut = [this] {
        {
            const SaveJournal journal(Journal);
            const FailingDisk disk(Files::WriteStep::Commit, "second.dat");
            const SaveJournal::Together together;
            EXPECT_TRUE(Files::WriteAtomically(Second, "new second"));
        }
        QByteArray bytes = Files::Read(Journal).value_or(QByteArray());
        // Encodes the name as QDataStream does, with its length in front. Both names have 16
        // characters, so the swap moves nothing else in the journal.
        const auto written = [](const QString& name) {
            QByteArray encoded;
            QDataStream stream(&encoded, QIODevice::WriteOnly);
            stream << name;
            return encoded;
        };
        return bytes.replace(written("Saves/second.dat"), written("../Saves/sec.dat"));
    };
    const QString outside = QDir::cleanPath(folder.filePath("../Saves/sec.dat"));
    // The list is built before the first round, so the journal that leadingOut leaves behind is
    // overwritten by the bytes of each round.
    for (const QByteArray& damaged : {QByteArray("not a journal"), leadingOut()}) {
        SCOPED_TRACE(damaged.left(16).toStdString());
        QFile::remove(Journal + ".damaged");
        ASSERT_TRUE(Files::WriteAtomically(Journal, damaged));
        EXPECT_EQ(AtNextStart(), (Contents{"old first", "old second"}));
        EXPECT_FALSE(QFile::exists(Journal));
        EXPECT_TRUE(QFile::exists(Journal + ".damaged"));
    }
    EXPECT_FALSE(QFile::exists(outside)) << "nothing is written outside the folder";
    // The place lies beside the temporary folder, which does not clean it up. The directory goes
    // only if it is empty.
    QFile::remove(outside);
    QDir().rmdir(QFileInfo(outside).absolutePath());
}
