// The table under file permissions, as an ordinary user meets them: shared tables, read-only and unreadable files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>
#include <sys/stat.h>

#include "app/name_form.h"
#include "app/records_keeper.h"
#include "records/table_store.h"
#include "tests/table/table_support.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/scripted.h"
#include "tests/app/table_waits.h"

namespace {

constexpr auto ReadWrite = QFile::ReadOwner | QFile::WriteOwner;
constexpr auto ReadOnly = QFile::ReadOwner;
constexpr auto WriteOnly = QFile::WriteOwner;
constexpr auto OpenFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
// Without write permission no name can be added, renamed or removed in the folder, so a table
// there cannot be replaced by a new file. The execute bit still lets existing files be opened by
// name.
constexpr auto ClosedFolder = QFile::ReadOwner | QFile::ExeOwner;

// Scores are right-aligned in five columns, as the full-width "20000" of the new result shows.
const TRecordLines Shared{"  900 Class", "  500 Teacher"};

} // namespace

// Each case sets the modes of file and folder, adds one result and expects either the name form
// and a longer table, or a single message and an untouched one.
TEST(RecordPermissions, ATableIsKeptOrChangedAsItsFileAndFolderAllow)
{
    // Root passes over the permission bits, so the cases mean something only for an ordinary user.
    AS_ORDINARY_USER();
    const struct {
        const char* what;
        bool file; // a table is there before the game ends
        QFile::Permissions fileMode;
        QFile::Permissions folder;
        TTableTrouble told; // asked no name when set
    } cases[] = {
        {"writable file, writable folder", true, ReadWrite, OpenFolder, {}},
        {"writable file, read-only folder: written in place", true, ReadWrite, ClosedFolder, {}},
        {"read-only file, writable folder", true, ReadOnly, OpenFolder, TNotKept::Unwritable},
        {"read-only file, read-only folder", true, ReadOnly, ClosedFolder, TNotKept::Unwritable},
        {"no file, read-only folder", false, ReadWrite, ClosedFolder, TNotKept::Unwritable},
        {"unreadable file, writable folder: never replaced", true, WriteOnly, OpenFolder, TNotKept::Unreadable},
        {"unreadable file, read-only folder: never written over", true, WriteOnly, ClosedFolder, TNotKept::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("zelmar.dat"));
        if (c.file) {
            ASSERT_TRUE(SaveRecordFile(path, Shared));
            ASSERT_TRUE(QFile::setPermissions(path, c.fileMode));
        }
        const std::string before = ReadBytes(path);
        // Set last, because the table could not be created in a folder already closed to writing.
        ASSERT_TRUE(QFile::setPermissions(dir.path(), c.folder));

        ScriptedWorld world;
        QString told;
        // With trouble expected the script answers a message, otherwise the name form; a dialog of
        // the other kind would not fit the script.
        if (c.told)
            world.Modal.Then(Told(told));
        else
            world.Modal.Then(TypedName(QStringLiteral("Pupil")));
        TResultDesk form;
        form.Keeper.SetPath(path);
        // Above every line of the default table too, so that ranking against the defaults would store it.
        AddResultAndWait(form, 20000);

        // Opened again before the first check, so that the temporary folder can be emptied and
        // removed at the end of the case.
        ASSERT_TRUE(QFile::setPermissions(dir.path(), OpenFolder));
        EXPECT_EQ(world.Modal.Shown(), 1);
        if (c.told) {
            EXPECT_EQ(told, NotKeptSentence(*c.told, path));
            EXPECT_EQ(ReadBytes(path), before);
        } else {
            TRecordLines lines;
            ASSERT_TRUE(LoadRecordFile(path, lines));
            // The result joins the two lines that were there; a table started anew would show the
            // default lines instead.
            EXPECT_EQ(lines, (TRecordLines{"20000 Pupil", "  900 Class", "  500 Teacher"}));
        }
        // Hidden entries are listed too, so a temporary or lock file left behind would be found.
        // Without a table at the start the folder has to stay empty.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  c.file ? QStringList{QStringLiteral("zelmar.dat")} : QStringList{});
        EXPECT_TRUE(world.Errors.empty());
    }
}

TEST(RecordPermissions, ShowingAnUnreadableTableShowsTheDefaultsAndWritesNothing)
{
    AS_ORDINARY_USER();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("zelmar.dat"));
    ASSERT_TRUE(SaveRecordFile(path, Shared));
    // Read while the file is still readable; the comparison at the end likewise waits until the
    // mode is given back.
    const std::string before = ReadBytes(path);
    ASSERT_TRUE(QFile::setPermissions(path, WriteOnly));
    ScriptedWorld world;
    TResultDesk form;
    form.Keeper.SetPath(path);
    ShowRecordsAndWait(form.Window());
    EXPECT_EQ(form.Keeper.Lines(), DefaultRecords());
    ASSERT_TRUE(QFile::setPermissions(path, ReadWrite));
    EXPECT_EQ(ReadBytes(path), before);
}

TEST(RecordPermissions, AChangedTableKeepsItsModeAndEndsWhereItsLinesEnd)
{
    AS_ORDINARY_USER();
    const struct {
        const char* what;
        mode_t fileMode;
        // The folder's mode decides the way of writing: a new file has to be given the old mode,
        // and a file written in place has to be cut to its new length.
        QFile::Permissions folder;
    } cases[] = {
        {"replaced in a writable folder", 0640, OpenFolder},
        {"written in place in a read-only folder", 0640, ClosedFolder},
    };
    // Ten lines, the last one long: the new result pushes it out, and the table gets shorter.
    TRecordLines before;
    // Scores run from 1000 down to 992, and the tenth line follows with 10. The new 20000 goes
    // first and pushes that tenth line out, so nine characters take the place of more than 300.
    for (int i = 0; i < 9; ++i)
        before.push_back(RecordLine(1000 - i, "Pupil" + std::to_string(i)));
    before.push_back(RecordLine(10, std::string(300, 'x')));
    TRecordLines after = before;
    after.insert(after.begin(), "20000 New");
    after.pop_back();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zelmar.dat"));
        ASSERT_TRUE(SaveRecordFile(path, before));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.fileMode), 0);
        ASSERT_TRUE(QFile::setPermissions(dir.path(), c.folder));

        ScriptedWorld world;
        world.Modal.Then(TypedName(QStringLiteral("New")));
        TResultDesk form;
        form.Keeper.SetPath(path);
        AddResultAndWait(form, 20000);

        ASSERT_TRUE(QFile::setPermissions(dir.path(), OpenFolder));
        // The whole file is compared, not just its records, so a tail of the longer old table left
        // after an in-place write would show.
        EXPECT_EQ(Scrambled(ReadBytes(path)), JoinRecords(after)) << "not a byte of the old table is left";
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        // The mask drops the file type bits and leaves the permission bits with set-user-ID,
        // set-group-ID and sticky.
        EXPECT_EQ(st.st_mode & 07777, c.fileMode);
    }
}

// A class table made by the teacher's first game must be readable by the students: 0666 with the umask taken
// off, as any program makes a file, and not the 0600 of a temporary file.
TEST(RecordPermissions, ANewTableIsMadeWithTheUmaskTakenOff0666)
{
    AS_ORDINARY_USER();
    // The expected modes are 0644 for 022, 0664 for 002, 0666 for 0 and 0600 for 077. The trace
    // prints the umask in decimal, so 022 appears as 18.
    for (const mode_t umaskValue : {mode_t{022}, mode_t{002}, mode_t{0}, mode_t{077}}) {
        SCOPED_TRACE(umaskValue);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zelmar.dat"));
        // The umask belongs to the whole process, so it is changed for this one call and put back
        // before any check.
        const mode_t saved = ::umask(umaskValue);
        // Reading is enough to create the table: the path does not exist before this call, and the
        // file is there afterwards.
        const TTableOutcome table = ReadRecordTable(TRecordPlace{path, {}, false});
        ::umask(saved);
        EXPECT_FALSE(table.Trouble);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0666 & ~umaskValue);
    }
}
