// A result that earns a place but cannot be kept: the message for each reason, no prompt where it is known before.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <unistd.h>

#include "app/name_form.h"
#include "app/record_form.h"
#include "tests/records/records_support.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/scripted.h"

namespace {

constexpr auto OpenFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr auto ClosedFolder = QFile::ReadOwner | QFile::ExeOwner;

// Keeps this process from opening any more files, as a process at its limit of descriptors is.
class NoMoreFiles {
public:
    NoMoreFiles()
    {
        getrlimit(RLIMIT_NOFILE, &FSaved);
        const int lowestFree = ::dup(0);
        ::close(lowestFree);
        rlimit limit = FSaved;
        limit.rlim_cur = static_cast<rlim_t>(lowestFree);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~NoMoreFiles() { setrlimit(RLIMIT_NOFILE, &FSaved); }

private:
    rlimit FSaved{};
};

struct Scene {
    QString Table;
    std::optional<FileSizeLimit> SizeLimit;
    std::optional<NoMoreFiles> FileLimit;
    std::optional<ScopedEnv> NoHome;
    std::optional<ScopedEnv> NoDataHome;
};

} // namespace

TEST(RecordNotKept, EachReasonIsToldWithTheTablesPathAndTheTableStaysAsItWas)
{
    AS_ORDINARY_USER();
    using Setup = std::function<void(Scene&, const QTemporaryDir&)>;
    const auto defaultTable = [](Scene& scene, const QTemporaryDir& dir) {
        scene.Table = dir.filePath(QStringLiteral("zelmar.dat"));
        ASSERT_TRUE(SaveRecordFile(scene.Table, DefaultRecords()));
    };
    const struct {
        const char* what;
        Setup before;    // before the game ends
        Setup atPrompt;  // while the name prompt is open
        TNotKept why;
        bool prompt;     // the reason shows only when the result is saved
        QString place;   // the place the table is named by, when not the table's own path
    } cases[] = {
        {"no home", [](Scene& s, const QTemporaryDir&) {
             s.NoHome.emplace("HOME", nullptr);
             s.NoDataHome.emplace("XDG_DATA_HOME", nullptr);
         }, {}, TNotKept::NoHome, false, {}},
        {"a relative class table", [](Scene& s, const QTemporaryDir&) { s.Table = QStringLiteral("class/zelmar.dat"); },
         {}, TNotKept::NotAbsolute, false, {}},
        {"a class table whose folder is missing", [](Scene& s, const QTemporaryDir& dir) {
             s.Table = dir.filePath(QStringLiteral("missing/zelmar.dat"));
         }, {}, TNotKept::NoFolder, false, {}},
        {"a table over 1 MiB", [](Scene& s, const QTemporaryDir& dir) {
             s.Table = dir.filePath(QStringLiteral("zelmar.dat"));
             WriteBytes(s.Table, Scrambled(std::string(RecordFileCap + 1, 'x')));
         }, {}, TNotKept::Unreadable, false, {}},
        {"a full disk, replacing the table", defaultTable,
         [](Scene& s, const QTemporaryDir&) { s.SizeLimit.emplace(100); }, TNotKept::DiskFull, true, {}},
        {"a full disk, in place", [&](Scene& s, const QTemporaryDir& dir) {
             defaultTable(s, dir);
             ASSERT_TRUE(QFile::setPermissions(dir.path(), ClosedFolder));
         }, [](Scene& s, const QTemporaryDir&) { s.SizeLimit.emplace(100); }, TNotKept::DiskFull, true, {}},
        {"a save that fails otherwise", defaultTable,
         [](Scene& s, const QTemporaryDir&) { s.FileLimit.emplace(); }, TNotKept::SaveFailed, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        Scene scene;
        c.before(scene, dir);
        const auto tableBytes = [&scene] { return scene.Table.isEmpty() ? std::string() : ReadBytes(scene.Table); };
        const std::string bytes = tableBytes();
        ScriptedWorld world;
        TRecordForm form;
        if (scene.NoHome)
            form.SetRecordPlace(UserRecordPlace());
        else
            form.SetRecordPlace(ClassRecordPlace(scene.Table));
        QString told;
        if (c.prompt) {
            world.Modal.Then([&](QDialog& dialog) {
                c.atPrompt(scene, dir);
                // A long name makes the table grow, which is what a full disk refuses.
                return TypedName(QStringLiteral("Потерянный результат очень длинного имени"))(dialog);
            });
        }
        world.Modal.Then([&](QDialog& dialog) {
            // The limits end before the message is looked at.
            scene.FileLimit.reset();
            scene.SizeLimit.reset();
            return Told(told)(dialog);
        });
        form.AddResult(20000);
        EXPECT_EQ(world.Modal.Shown(), c.prompt ? 2 : 1);
        EXPECT_EQ(told, NotKeptSentence(c.why, form.RecordPath()));
        if (!scene.NoHome) {
            EXPECT_TRUE(told.contains(scene.Table)) << told.toStdString();
        }
        EXPECT_EQ(tableBytes(), bytes);
        ASSERT_TRUE(QFile::setPermissions(dir.path(), OpenFolder));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  bytes.empty() ? QStringList{} : QStringList{QStringLiteral("zelmar.dat")});
        EXPECT_TRUE(world.Errors.empty());
    }
}

TEST(RecordNotKept, AResultBelowTheTableOrAViewOfTheTableTellsNothing)
{
    AS_ORDINARY_USER();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zelmar.dat"));
    ASSERT_TRUE(SaveRecordFile(path, DefaultRecords()));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    ScriptedWorld world;
    TRecordForm form;
    form.SetRecordPath(path);
    form.AddResult(100);
    form.ShowRecords();
    EXPECT_EQ(world.Modal.Shown(), 0);
    EXPECT_EQ(form.Records(), DefaultRecords());
}

TEST(RecordNotKept, AResultOutrankedWhileItsPromptWasOpenTellsNothing)
{
    AS_ORDINARY_USER();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zelmar.dat"));
    ASSERT_TRUE(SaveRecordFile(path, DefaultRecords()));
    const TRecordLines better(10, "30000 Faster");
    ScriptedWorld world;
    world.Modal.Then([&](QDialog& dialog) {
        // Meanwhile other games filled the table with better results, and then it was closed to writing.
        EXPECT_TRUE(SaveRecordFile(path, better));
        EXPECT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
        return TypedName(QStringLiteral("Slow"))(dialog);
    });
    TRecordForm form;
    form.SetRecordPath(path);
    form.AddResult(20000);
    EXPECT_EQ(world.Modal.Shown(), 1) << "the prompt, and no message after it: ranking below ten is no loss";
    EXPECT_EQ(form.Records(), better);
}
