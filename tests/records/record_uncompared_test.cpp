// A result that cannot be compared with the table itself is told at any score, and no name is asked for it:
// ranked against lines that are not the table's, most results of a class would be lost without a word.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

#include "app/record_form.h"
#include "tests/records/records_support.h"
#include "tests/support/scripted.h"
#include "tests/support/table_waits.h"

namespace {

// Another game's hold on the table: a lock on an open file description of its own.
class HeldTable {
public:
    HeldTable(const QString& path, bool hold)
        : FFd(hold ? ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC) : -1)
    {
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        Held = FFd >= 0 && ::fcntl(FFd, F_OFD_SETLK, &whole) == 0;
    }
    ~HeldTable()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    HeldTable(const HeldTable&) = delete;
    HeldTable& operator=(const HeldTable&) = delete;
    bool Held = false;

private:
    int FFd;
};

TEST(RecordUncompared, WithoutTheTableEveryScoreIsToldAndNoNameIsAsked)
{
    struct Case {
        const char* what;
        std::function<void(const QString& table)> plant;
        TNotKept why;
    };
    const Case cases[] = {
        {"a folder in the table's place", [](const QString& table) { ASSERT_TRUE(QDir().mkdir(table)); },
         TNotKept::IsFolder},
        {"a table over the cap", [](const QString& table) {
             WriteBytes(table, Scrambled(std::string(RecordFileCap + 1, 'x')));
         }, TNotKept::Unreadable},
        {"the table held by another game", [](const QString& table) { ASSERT_TRUE(SaveRecordFile(table, DefaultRecords())); },
         TNotKept::NoLock},
    };
    // Below every line of the default table, and above all of them.
    for (const int32_t score : {100, 20000})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", score " + std::to_string(score));
            QTemporaryDir dir;
            const QString table = dir.filePath(QStringLiteral("zelmar.dat"));
            c.plant(table);
            const HeldTable other(table, c.why == TNotKept::NoLock);
            ASSERT_EQ(other.Held, c.why == TNotKept::NoLock);
            ScriptedWorld world;
            TRecordForm form;
            form.SetRecordPath(table);
            form.SetLockLimits({std::chrono::milliseconds(200)});
            QString told;
            world.Modal.Then(Told(told));
            AddResultAndWait(form, score);
            EXPECT_EQ(world.Modal.Shown(), 1) << "the message alone";
            EXPECT_EQ(told, NotKeptSentence(c.why, table));
        }
}

// A window that goes while another game holds the table waits for its worker and answers nothing: the game
// it would answer is going too, and its end dialog would open over windows that are gone.
TEST(RecordUncompared, AWindowThatGoesWhileItWaitsAnswersNothing)
{
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("zelmar.dat"));
    ASSERT_TRUE(SaveRecordFile(table, DefaultRecords()));
    const HeldTable other(table, true);
    ASSERT_TRUE(other.Held);
    ScriptedWorld world;
    bool answered = false;
    {
        TRecordForm form;
        form.SetRecordPath(table);
        form.SetLockLimits({std::chrono::milliseconds(200)});
        form.AddResult(20000, [&answered] { answered = true; });
    }
    EXPECT_FALSE(answered);
    EXPECT_EQ(world.Modal.Shown(), 0);
}

} // namespace
