// Where the table lives: beside the program, or in the user's data folder starting from an administrator's table.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "app/class_table.h"
#include "app/record_form.h"
#include "records/record_place.h"
#include "records/table_store.h"
#include "tests/records/records_support.h"
#include "tests/support/scripted.h"
#include "tests/support/table_waits.h"

namespace {

// Checks which path the records table gets and what a first use does there: beside the executable
// for a portable copy, in the user's data folder for an installed one, or wherever the system
// settings name. The fixture points XDG_DATA_HOME into the test folder before SetUp() runs, and
// Place() swaps the starting table for one under games, so a first use through it neither reads
// nor writes beside the real executable. SetUp() makes games but not the home folder, which leaves
// that to the code under test.
class UserPlace : public RecordFolder {
protected:
    // An installed program's place with the data folder and the program's folder inside the test folder.
    TRecordPlace Place() const
    {
        TRecordPlace place = UserRecordPlace();
        place.StartingTable = Dir.filePath(QStringLiteral("games/zelmar.dat"));
        return place;
    }
    QString DataHome() const { return Dir.filePath(QStringLiteral("home/.local/share")); }

    void SetUp() override
    {
        RecordFolder::SetUp();
        ASSERT_TRUE(QDir(Dir.path()).mkpath(QStringLiteral("games")));
    }

    // Dir belongs to the base class, so it exists when these initialisers run. FXdg puts the old
    // value back when the fixture goes, before Dir is removed.
    QByteArray FDataHome = QFile::encodeName(Dir.filePath(QStringLiteral("home/.local/share")));
    ScopedEnv FXdg{"XDG_DATA_HOME", &FDataHome};
    ScriptedWorld World;
};

} // namespace

TEST(RecordPlaces, APortableCopyKeepsItsTableBesideTheExecutable)
{
    const TRecordPlace place = PortableRecordPlace();
    EXPECT_EQ(place.Path, QCoreApplication::applicationDirPath() + QStringLiteral("/zelmar.dat"));
    EXPECT_TRUE(place.StartingTable.isEmpty());
    EXPECT_FALSE(place.MakeFolders);
}

TEST_F(UserPlace, TheInstalledProgramKeepsTheTableInTheUsersDataFolder)
{
    const TRecordPlace place = UserRecordPlace();
    EXPECT_EQ(QFileInfo(place.Path).fileName(), QStringLiteral("zelmar.dat"));
    // The added slash rules out a sibling folder whose name only begins the same way, such as
    // share2.
    EXPECT_TRUE(place.Path.startsWith(DataHome() + QLatin1Char('/'))) << place.Path.toStdString();
    EXPECT_EQ(place.StartingTable, DefaultRecordPath());
    EXPECT_TRUE(place.MakeFolders);
}

TEST_F(UserPlace, WithNoHomeThereIsNoTableRatherThanOneInASystemFolder)
{
    // These override the fixture's XDG_DATA_HOME for this test; with HOME gone too, nothing is
    // left to build a user's path from.
    ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
    ScopedEnv noHome("HOME", nullptr);
    const TRecordPlace place = UserRecordPlace();
    EXPECT_TRUE(place.Path.isEmpty()) << place.Path.toStdString();
    TRecordForm form;
    form.SetRecordPlace(place);
    ShowRecordsAndWait(form);
    EXPECT_EQ(form.Records(), DefaultRecords());
    // The window shows the defaults without saying why, so the reason is read from the store
    // directly.
    EXPECT_EQ(ReadRecordTable(place).Trouble, TNotKept::NoHome);
}

TEST_F(UserPlace, TheFirstUseCreatesTheFoldersAndTheDefaultTable)
{
    TRecordForm form;
    form.SetRecordPlace(Place());
    ShowRecordsAndWait(form);
    EXPECT_EQ(form.Records(), DefaultRecords());
    EXPECT_EQ(QFileInfo(Place().Path).size(), 150);
    // The games folder exists, so a table put there by mistake would be seen here.
    EXPECT_FALSE(QFileInfo::exists(Place().StartingTable));
}

TEST_F(UserPlace, ANewUserStartsFromACopyOfTheStartingTableWhichStaysUntouched)
{
    const TRecordLines start{"  900 Class", "  500 Teacher"};
    ASSERT_TRUE(SaveRecordFile(Place().StartingTable, start));
    const std::string startBytes = ReadBytes(Place().StartingTable);
    TRecordForm form;
    form.SetRecordPlace(Place());
    ShowRecordsAndWait(form);
    EXPECT_EQ(form.Records(), start);
    EXPECT_EQ(ReadBytes(Place().Path), startBytes);

    // From now on the user's own table counts, whatever becomes of the starting one.
    ASSERT_TRUE(SaveRecordFile(Place().Path, {"  100 Own"}));
    // 999 stands above the user's 100, so a second copy or a merge of the two tables would show.
    ASSERT_TRUE(SaveRecordFile(Place().StartingTable, {"  999 Changed"}));
    ShowRecordsAndWait(form);
    EXPECT_EQ(form.Records(), TRecordLines{"  100 Own"});
}

TEST_F(UserPlace, AStartingTableThatCannotBeReadGivesTheDefaults)
{
    // A folder cannot be read as a table even by root, whom permissions would not stop.
    ASSERT_TRUE(QDir().mkpath(Place().StartingTable));
    const TTableOutcome table = ReadRecordTable(Place());
    // No trouble is reported, because the user's own table could still be made, from the defaults.
    EXPECT_FALSE(table.Trouble);
    EXPECT_EQ(table.Lines, DefaultRecords());
    EXPECT_EQ(QFileInfo(Place().Path).size(), 150);
    EXPECT_TRUE(QFileInfo(Place().StartingTable).isDir());
}

TEST_F(UserPlace, AFolderInPlaceOfTheOwnTableIsNotReplacedByTheStartingTable)
{
    ASSERT_TRUE(SaveRecordFile(Place().StartingTable, {"  900 Class"}));
    ASSERT_TRUE(QDir().mkpath(Place().Path));
    const TTableOutcome table = ReadRecordTable(Place());
    EXPECT_EQ(table.Trouble, TNotKept::IsFolder);
    EXPECT_EQ(table.Lines, DefaultRecords());
    TRecordForm form;
    form.SetRecordPlace(Place());
    QString told;
    World.Modal.Then(Told(told));
    // 20000 would top the default table and normally bring up the name prompt; Told() fails on
    // that prompt, so only the message passes.
    AddResultAndWait(form, 20000);
    EXPECT_EQ(World.Modal.Shown(), 1) << "the message alone, no name asked";
    EXPECT_EQ(told, NotKeptSentence(TNotKept::IsFolder, Place().Path));
    EXPECT_TRUE(QFileInfo(Place().Path).isDir());
}

TEST_F(UserPlace, ADataFolderBlockedByAFileFailsQuietly)
{
    ASSERT_TRUE(QDir().mkpath(DataHome()));
    // The folder that should hold the table becomes a plain file, so neither the folder nor the
    // table can be made, even by root.
    WriteBytes(QFileInfo(Place().Path).absolutePath(), "not a folder");
    TRecordForm form;
    form.SetRecordPlace(Place());
    ShowRecordsAndWait(form);
    EXPECT_EQ(form.Records(), DefaultRecords());
    EXPECT_EQ(ReadBytes(QFileInfo(Place().Path).absolutePath()), "not a folder");
    EXPECT_TRUE(World.Errors.empty());
}

TEST_F(UserPlace, AClassTableNamedInTheSystemSettingsGoesBeforeEitherPlace)
{
    // The class table is not created: the test looks only at which path is chosen.
    const QString classTable = Dir.filePath(QStringLiteral("share/class.dat"));
    const struct {
        const char* what;
        std::string conf; // empty: no Zelmar.conf
        bool perUser;
        QString expected;
    } cases[] = {
        {"no settings, portable", "", false, PortableRecordPlace().Path},
        {"no settings, installed", "", true, UserRecordPlace().Path},
        {"settings without the key", "[Records]\nOther=1\n", true, UserRecordPlace().Path},
        {"the class table, portable", "[Records]\nTable=" + classTable.toStdString() + "\n", false, classTable},
        {"the class table, installed", "[Records]\nTable=" + classTable.toStdString() + "\n", true, classTable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps one case's settings from reaching the next.
        QTemporaryDir settings;
        if (!c.conf.empty()) {
            ASSERT_TRUE(QDir(settings.path()).mkpath(QStringLiteral("Zelmar")));
            WriteBytes(settings.filePath(QStringLiteral("Zelmar/Zelmar.conf")), c.conf);
        }
        const QByteArray dirs = QFile::encodeName(settings.path());
        // Declared after the folder it names, so the variable is restored before the folder is
        // removed.
        ScopedEnv configDirs("XDG_CONFIG_DIRS", &dirs);
        const TRecordPlace place = ProgramRecordPlace(c.perUser);
        EXPECT_EQ(place.Path, c.expected);
        if (place.Path == classTable) {
            EXPECT_TRUE(place.StartingTable.isEmpty());
            EXPECT_FALSE(place.MakeFolders);
        }
    }
}

TEST_F(UserPlace, TheRecordsWindowAsksWhereTheTableIsOnlyWhenItIsFirstNeeded)
{
    int asked = 0;
    TRecordForm form;
    // Setting the source must not call it; the first showing calls it once, and the LoadRecords()
    // after it uses the place already found.
    form.SetRecordPlaceSource([&] {
        ++asked;
        return Place();
    });
    EXPECT_EQ(asked, 0);
    ShowRecordsAndWait(form);
    form.LoadRecords();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(form.RecordPath(), Place().Path);
}

// Only an administrator names the class table: a user's own settings cannot move the table elsewhere.
TEST_F(UserPlace, TheUsersOwnSettingsNameNoClassTable)
{
    QTemporaryDir user;
    QTemporaryDir system;
    ASSERT_TRUE(QDir(user.path()).mkpath(QStringLiteral("Zelmar")));
    WriteBytes(user.filePath(QStringLiteral("Zelmar/Zelmar.conf")),
               "[Records]\nTable=" + Dir.filePath(QStringLiteral("mine.dat")).toStdString() + "\n");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, user.path());
    // The system folder stays empty, so of the two folders only the user's holds a Table key, and
    // neither kind of copy may follow it.
    const QByteArray dirs = QFile::encodeName(system.path());
    ScopedEnv configDirs("XDG_CONFIG_DIRS", &dirs);
    EXPECT_EQ(ProgramRecordPlace(true).Path, UserRecordPlace().Path);
    EXPECT_EQ(ProgramRecordPlace(false).Path, PortableRecordPlace().Path);
}
