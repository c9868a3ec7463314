// The table under file permissions, as an ordinary user meets them: shared tables, read-only and unreadable files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "records/name_form.h"
#include "records/record_form.h"
#include "tests/records/records_support.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/scripted.h"

namespace {

constexpr auto ReadWrite = QFile::ReadOwner | QFile::WriteOwner;
constexpr auto ReadOnly = QFile::ReadOwner;
constexpr auto WriteOnly = QFile::WriteOwner;
constexpr auto OpenFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
// No file can be made beside the table, but the table itself can still be opened, so a writable
// table is changed in place.
constexpr auto ClosedFolder = QFile::ReadOwner | QFile::ExeOwner;

// Numbers are padded to five columns. Both results are below 20000, so the new one must come
// first.
const TRecordLines Shared{"  900 Class", "  500 Teacher"};

} // namespace

TEST(RecordPermissions, ATableIsKeptOrChangedAsItsFileAndFolderAllow)
{
    AS_ORDINARY_USER();
    // The two unreadable rows expect no prompt: with the table's lines unknown, a result cannot be
    // ranked against them.
    const struct {
        const char* what;
        QFile::Permissions file;
        QFile::Permissions folder;
        int prompts;
        bool stored;
    } cases[] = {
        {"writable file, writable folder", ReadWrite, OpenFolder, 1, true},
        {"writable file, read-only folder: written in place", ReadWrite, ClosedFolder, 1, true},
        {"read-only file, writable folder", ReadOnly, OpenFolder, 1, false},
        {"read-only file, read-only folder", ReadOnly, ClosedFolder, 1, false},
        {"unreadable file, writable folder: never replaced", WriteOnly, OpenFolder, 0, false},
        {"unreadable file, read-only folder: never written over", WriteOnly, ClosedFolder, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("zelmar.dat"));
        ASSERT_TRUE(SaveRecordFile(path, Shared));
        const std::string before = ReadBytes(path);
        // The table is saved before its rights are cut, since saving it needs them.
        ASSERT_TRUE(QFile::setPermissions(path, c.file));
        ASSERT_TRUE(QFile::setPermissions(dir.path(), c.folder));

        ScriptedWorld world;
        TNameForm names;
        // NameForm is a shared pointer to a local form. It is cleared after the result is added,
        // so it does not point to a destroyed form when the next row starts.
        NameForm = &names;
        world.Modal.Then([](QDialog& dialog) {
            static_cast<TNameForm&>(dialog).NameEdit->setText(QStringLiteral("Pupil"));
            return mrOk;
        });
        TRecordForm form;
        form.SetRecordPath(path);
        // Above every line of the default table too, so that ranking against the defaults would store it.
        form.AddResult(20000);
        NameForm = nullptr;

        // The rights come back before the checks: a write-only table could not be read, and
        // QTemporaryDir could not empty a closed folder.
        ASSERT_TRUE(QFile::setPermissions(dir.path(), OpenFolder));
        ASSERT_TRUE(QFile::setPermissions(path, ReadWrite));
        EXPECT_EQ(world.Modal.Shown(), c.prompts);
        TRecordLines lines;
        ASSERT_TRUE(LoadRecordFile(path, lines));
        if (c.stored)
            EXPECT_EQ(lines, (TRecordLines{"20000 Pupil", "  900 Class", "  500 Teacher"}));
        else
            EXPECT_EQ(ReadBytes(path), before);
        // Hidden entries are listed too, so a temporary file left behind by a save would show up
        // here.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("zelmar.dat")});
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
    const std::string before = ReadBytes(path);
    ASSERT_TRUE(QFile::setPermissions(path, WriteOnly));
    ScriptedWorld world;
    TRecordForm form;
    form.SetRecordPath(path);
    form.ShowRecords();
    // The defaults are shown but must not reach the file, whose bytes are compared below once it
    // can be read again.
    EXPECT_EQ(form.Records(), DefaultRecords());
    ASSERT_TRUE(QFile::setPermissions(path, ReadWrite));
    EXPECT_EQ(ReadBytes(path), before);
}
