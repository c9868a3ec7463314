// A result that earns a place but cannot be kept: the message for each reason, no prompt where it is known before.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "app/class_table.h"
#include "app/name_form.h"
#include "app/record_form.h"
#include "tests/records/records_support.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/scripted.h"
#include "tests/support/table_waits.h"

namespace {

constexpr auto OpenFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
// Without the write bit nothing can be created, renamed or removed in the folder, but files
// already in it can still be opened and written.
constexpr auto ClosedFolder = QFile::ReadOwner | QFile::ExeOwner;

// Keeps this process from opening any more files, as a process at its limit of descriptors is.
class NoMoreFiles {
public:
    // dup returns the lowest free number, and the limit is one more than the highest number
    // allowed. With 0 to 6 open, dup gives 7, and a limit of 7 leaves no number for another file.
    // Descriptor 0 must be open for this to work.
    NoMoreFiles()
    {
        getrlimit(RLIMIT_NOFILE, &FSaved);
        const int lowestFree = ::dup(0);
        ::close(lowestFree);
        rlimit limit = FSaved;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        limit.rlim_cur = static_cast<rlim_t>(lowestFree);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~NoMoreFiles() { setrlimit(RLIMIT_NOFILE, &FSaved); }

private:
    rlimit FSaved{};
};

// What a row sets up and the test then reads. Each optional starts empty, so a row switches on
// just what it needs, and everything it switched on ends with the scene before the next row
// begins.
struct Scene {
    QString Table;
    // The place the game is given; the class table of `Table` when none is set.
    std::optional<TRecordPlace> Place;
    std::optional<FileSizeLimit> SizeLimit;
    // Set while the prompt is open and reset before the message is read, so the limit covers the
    // save and not the test's own file reading.
    std::optional<NoMoreFiles> FileLimit;
    std::optional<ScopedEnv> NoHome;
    std::optional<ScopedEnv> NoDataHome;
    std::optional<ScopedEnv> DataHome;
    std::optional<QTemporaryDir> Settings;
    // Declared after Settings and so destroyed before it: the variable is dropped first, then the
    // folder it names.
    std::optional<ScopedEnv> ConfigDirs;
};

// The installed game's own place, its data folder under `dataHome`.
void UseDataHome(Scene& scene, const QString& dataHome)
{
    const QByteArray value = QFile::encodeName(dataHome);
    // The variable has to be set before UserRecordPlace is called, because the place is worked out
    // from the environment at that moment.
    scene.DataHome.emplace("XDG_DATA_HOME", &value);
    scene.Place = UserRecordPlace();
    // The path is taken from the place and not built again here, so the test looks at the very
    // file the game would use.
    scene.Table = scene.Place->Path;
}

// The class table as an administrator names it in the system's Zelmar.conf, with these bytes.
void NameInSettings(Scene& scene, const QByteArray& table)
{
    // The settings get a temporary folder of their own, outside the row's folder, so they do not
    // appear in the listing compared at the end.
    scene.Settings.emplace();
    // A failed ASSERT returns from this helper only, not from the test: the row would go on with
    // Place unset, already marked as failed.
    ASSERT_TRUE(QDir(scene.Settings->path()).mkpath(QStringLiteral("Zelmar")));
    // The table's name is written as raw bytes and never passes through QString, so a name that is
    // not valid UTF-8 reaches the file unchanged.
    WriteBytes(scene.Settings->filePath(QStringLiteral("Zelmar/Zelmar.conf")), "[Records]\nTable=" + table.toStdString() + "\n");
    const QByteArray dirs = QFile::encodeName(scene.Settings->path());
    scene.ConfigDirs.emplace("XDG_CONFIG_DIRS", &dirs);
    scene.Place = ProgramRecordPlace(true);
    // Bytes that are not UTF-8 become replacement characters here. The message is expected to
    // contain the path in this same form.
    scene.Table = QString::fromUtf8(table);
}

// What a folder holds, all the way down, with each entry's kind and size.
QStringList Contents(const QString& folder)
{
    QStringList entries;
    // Hidden brings in dot files, such as a temporary file left by a save; System brings in pipes,
    // which a plain listing leaves out.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo& info = it.fileInfo();
        // Only regular files give a size. A folder's size depends on the file system and may
        // change though its entries do not, so it is written as 0.
        entries << QStringLiteral("%1 %2 %3").arg(info.filePath()).arg(info.isDir()).arg(info.isFile() ? info.size() : 0);
    }
    // QDirIterator promises no order; without sorting, two listings of the same folder could
    // differ.
    entries.sort();
    return entries;
}

// The bytes of a regular file; nothing for anything else, which could block or never end.
std::string RegularBytes(const QString& path) { return QFileInfo(path).isFile() ? ReadBytes(path) : std::string(); }

} // namespace

TEST(RecordNotKept, EachReasonIsToldWithTheTablesPathAndTheTableStaysAsItWas)
{
    // Root writes past permission bits, so the rows with a read-only folder would not fail for it.
    AS_ORDINARY_USER();
    using Setup = std::function<void(Scene&, const QTemporaryDir&)>;
    // Leaves Place unset, so the test below treats the saved file as a class table.
    const auto defaultTable = [](Scene& scene, const QTemporaryDir& dir) {
        scene.Table = dir.filePath(QStringLiteral("zelmar.dat"));
        ASSERT_TRUE(SaveRecordFile(scene.Table, DefaultRecords()));
    };
    const struct {
        // Each row runs in this order: before, then snapshots of the table and folder, then the
        // result, and atPrompt from inside the name prompt if there is one. An empty atPrompt is
        // never called, since those rows have prompt false.
        const char* what;
        Setup before;    // before the game ends
        Setup atPrompt;  // while the name prompt is open
        TNotKept why;
        bool prompt;     // the reason shows only when the result is saved
    } cases[] = {
        {"no home", [](Scene& s, const QTemporaryDir&) {
             // Both variables have to go: XDG_DATA_HOME alone would still give the table a folder.
             // The scene's Table stays empty in this row, which is why the check for the path in
             // the message leaves it out.
             s.NoHome.emplace("HOME", nullptr);
             s.NoDataHome.emplace("XDG_DATA_HOME", nullptr);
             s.Place = UserRecordPlace();
         }, {}, TNotKept::NoHome, false},
        {"a data folder that cannot be made, its parent read-only", [](Scene& s, const QTemporaryDir& dir) {
             ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("data")));
             ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("data")), ClosedFolder));
             UseDataHome(s, dir.filePath(QStringLiteral("data")));
         }, {}, TNotKept::Unwritable, false},
        {"a data folder that cannot be made, a file in its place", [](Scene& s, const QTemporaryDir& dir) {
             ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("data")));
             // Called first because it works out where the table would be; the next line then puts
             // a file exactly where the table's folder should go.
             UseDataHome(s, dir.filePath(QStringLiteral("data")));
             WriteBytes(QFileInfo(s.Table).absolutePath(), "in the way");
         }, {}, TNotKept::NoFolder, false},
        {"a relative class table", [](Scene& s, const QTemporaryDir&) { NameInSettings(s, "class/zelmar.dat"); },
         {}, TNotKept::NotAbsolute, false},
        {"a class table setting that is not UTF-8", [](Scene& s, const QTemporaryDir& dir) {
             // The z after the second escape is not a hex digit, so the escape ends before it. A
             // name starting with a letter from a to f would be read as part of the escape.
             NameInSettings(s, QFile::encodeName(dir.path()) + "/\xFF\xFEzelmar.dat");
         }, {}, TNotKept::SettingNotText, false},
        {"a class table whose folder is missing", [](Scene& s, const QTemporaryDir& dir) {
             NameInSettings(s, QFile::encodeName(dir.filePath(QStringLiteral("missing/zelmar.dat"))));
         }, {}, TNotKept::SettingNoFolder, false},
        {"a class table whose folder is a file", [](Scene& s, const QTemporaryDir& dir) {
             WriteBytes(dir.filePath(QStringLiteral("plain")), "x");
             NameInSettings(s, QFile::encodeName(dir.filePath(QStringLiteral("plain/zelmar.dat"))));
         }, {}, TNotKept::SettingNoFolder, false},
        {"a class table setting that names a folder", [](Scene& s, const QTemporaryDir& dir) {
             ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("class")));
             NameInSettings(s, QFile::encodeName(dir.filePath(QStringLiteral("class"))));
         }, {}, TNotKept::IsFolder, false},
        {"a class table setting that names a pipe", [](Scene& s, const QTemporaryDir& dir) {
             // Opening a pipe with no one at its other end can block, so a game that opened it
             // without care would hang here instead of telling the reason.
             ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
             NameInSettings(s, QFile::encodeName(dir.filePath(QStringLiteral("pipe"))));
         }, {}, TNotKept::IsPipe, false},
        {"a pipe in place of the table", [](Scene& s, const QTemporaryDir& dir) {
             s.Table = dir.filePath(QStringLiteral("zelmar.dat"));
             s.Place = TRecordPlace{s.Table, {}, false};
             ASSERT_EQ(::mkfifo(QFile::encodeName(s.Table).constData(), 0600), 0);
         }, {}, TNotKept::IsPipe, false},
        {"a table over 1 MiB", [](Scene& s, const QTemporaryDir& dir) {
             s.Table = dir.filePath(QStringLiteral("zelmar.dat"));
             // One character over the cap, so the row fails if the limit is moved up even by one.
             WriteBytes(s.Table, Scrambled(std::string(RecordFileCap + 1, 'x')));
         }, {}, TNotKept::Unreadable, false},
        {"a full disk, replacing the table", defaultTable,
         [](Scene& s, const QTemporaryDir&) { s.SizeLimit.emplace(100); }, TNotKept::DiskFull, true},
        {"a full disk, in place", [&](Scene& s, const QTemporaryDir& dir) {
             // The table must be saved before the folder is closed, since creating it needs the
             // folder's write bit. After that no new file can be made beside the table, and the
             // save has to write into the table itself.
             defaultTable(s, dir);
             ASSERT_TRUE(QFile::setPermissions(dir.path(), ClosedFolder));
         }, [](Scene& s, const QTemporaryDir&) { s.SizeLimit.emplace(100); }, TNotKept::DiskFull, true},
        {"a save that fails otherwise", defaultTable,
         [](Scene& s, const QTemporaryDir&) { s.FileLimit.emplace(); }, TNotKept::SaveFailed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        Scene scene;
        c.before(scene, dir);
        // Both snapshots are taken after the row's setup, so what the setup made is part of the
        // expected state and only changes by the game count.
        const std::string bytes = RegularBytes(scene.Table);
        const QStringList contents = Contents(dir.path());
        ScriptedWorld world;
        TRecordForm form;
        form.SetRecordPlace(scene.Place ? *scene.Place : ClassRecordPlace(scene.Table));
        QString told;
        if (c.prompt) {
            // The handlers run in the order they are added: the prompt takes this one and the
            // message the next. The limit starts inside the prompt, after the game has found
            // nothing wrong with the table.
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
        AddResultAndWait(form, 20000);
        // Two dialogs are the prompt and the message after the failed save. One is the message
        // alone, for reasons found before a name is asked for.
        EXPECT_EQ(world.Modal.Shown(), c.prompt ? 2 : 1);
        EXPECT_EQ(told, NotKeptSentence(c.why, form.RecordPath()));
        // The sentence above is built from the form's own path; this check ties it to the path the
        // row set up, so a wrong path in both would not pass.
        if (!scene.NoHome) {
            EXPECT_TRUE(told.contains(scene.Table)) << told.toStdString();
        }
        EXPECT_EQ(RegularBytes(scene.Table), bytes);
        // The folder needs its write bit back so that QTemporaryDir can remove what is in it. The
        // listing holds kinds and sizes but no permissions, so this does not disturb the
        // comparison.
        ASSERT_TRUE(QFile::setPermissions(dir.path(), OpenFolder));
        EXPECT_EQ(Contents(dir.path()), contents) << "nothing is made, changed or left beside the table";
        EXPECT_TRUE(world.Errors.empty());
    }
}

// The words are the player's only clue to what went wrong: each reason keeps its own, and none falls back
// on the general words of a failed save.
TEST(RecordNotKept, EachReasonHasItsOwnWords)
{
    // One path serves every row, so two sentences can differ only in their words and not in the
    // path they name.
    const QString path = QStringLiteral("/srv/class/zelmar.dat");
    const struct {
        TNotKept why;
        const char* words;
    } cases[] = {
        {TNotKept::Unreadable, "Таблицу рекордов «/srv/class/zelmar.dat» не удалось прочитать."},
        {TNotKept::Unwritable, "В таблицу рекордов «/srv/class/zelmar.dat» нельзя записывать."},
        {TNotKept::DiskFull, "Для таблицы рекордов «/srv/class/zelmar.dat» не хватило места на диске."},
        {TNotKept::NoHome, "Таблице рекордов негде храниться: у пользователя нет домашней папки."},
        {TNotKept::NotAbsolute,
         "Путь к таблице рекордов «/srv/class/zelmar.dat» в настройке Records/Table не начинается от корня."},
        {TNotKept::NoFolder, "Папки для таблицы рекордов «/srv/class/zelmar.dat» нет."},
        {TNotKept::NoLock, "Таблица рекордов «/srv/class/zelmar.dat» слишком долго занята другой игрой."},
        {TNotKept::SaveFailed, "Таблицу рекордов «/srv/class/zelmar.dat» не удалось сохранить."},
        {TNotKept::IsFolder, "«/srv/class/zelmar.dat» — не файл таблицы рекордов (это папка)."},
        {TNotKept::IsPipe, "«/srv/class/zelmar.dat» — не файл таблицы рекордов (это канал)."},
        {TNotKept::IsSocket, "«/srv/class/zelmar.dat» — не файл таблицы рекордов (это сокет)."},
        {TNotKept::IsDevice, "«/srv/class/zelmar.dat» — не файл таблицы рекордов (это устройство)."},
        {TNotKept::PlantedLink, "На месте таблицы рекордов «/srv/class/zelmar.dat» чужая ссылка: по ней игра не пишет."},
        {TNotKept::ForeignOnTheWay, "На пути к таблице рекордов «/srv/class/zelmar.dat» папка или ссылка другого "
                                    "пользователя: по ней игра не идёт."},
        {TNotKept::ForeignTable, "Таблица рекордов «/srv/class/zelmar.dat» — файл другого пользователя, а не таблица "
                                 "класса: игра в него не пишет."},
        {TNotKept::HardLinked, "У таблицы рекордов «/srv/class/zelmar.dat» есть и другие имена (жёсткие ссылки): игра "
                               "в неё не пишет."},
        {TNotKept::ClassTableLink, "Путь к таблице класса «/srv/class/zelmar.dat» идёт через ссылку не администратора: "
                                   "укажите в настройке Records/Table сам файл таблицы."},
        {TNotKept::TooManyLinks, "Путь к таблице рекордов «/srv/class/zelmar.dat» проходит больше восьми ссылок."},
        {TNotKept::ClassTableMissing, "Таблицы рекордов класса «/srv/class/zelmar.dat» нет: попросите учителя её создать."},
        {TNotKept::ChangedElsewhere, "Таблицу рекордов «/srv/class/zelmar.dat» тем временем изменила другая программа: "
                                     "результата в ней нет."},
        {TNotKept::SettingNotText, "Настройка Records/Table — не текст в UTF-8: «/srv/class/zelmar.dat»."},
        {TNotKept::SettingControl, "В настройке Records/Table управляющий символ: «/srv/class/zelmar.dat»."},
        {TNotKept::SettingNoFolder, "Папки для таблицы рекордов «/srv/class/zelmar.dat» из настройки Records/Table нет."},
    };
    EXPECT_EQ(NotKeptCaption(), QStringLiteral("Результат не сохранён"));
    QStringList all;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        // Compared as UTF-8 bytes, so a failed check prints readable text.
        EXPECT_EQ(NotKeptSentence(c.why, path).toStdString(), c.words);
        all << NotKeptSentence(c.why, path);
    }
    // Equal sentences collapse into one: if two of the 23 rows shared their words, 22 would be
    // left and the size would no longer match.
    all.removeDuplicates();
    EXPECT_EQ(all.size(), static_cast<qsizetype>(std::size(cases))) << "two reasons share their words";
    // A line break in the setting would break the message's line: it is shown as its code.
    EXPECT_EQ(NotKeptSentence(TNotKept::SettingControl, QStringLiteral("/srv/class\n\t/zelmar.dat")).toStdString(),
              "В настройке Records/Table управляющий символ: «/srv/class\\x0a\\x09/zelmar.dat».");
}

TEST(RecordNotKept, AResultBelowTheTableOrAViewOfTheTableTellsNothing)
{
    AS_ORDINARY_USER();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zelmar.dat"));
    ASSERT_TRUE(SaveRecordFile(path, DefaultRecords()));
    // A read-only table makes any attempt to save fail, so silence here shows that neither the low
    // result nor the view came to the point of saving.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    ScriptedWorld world;
    TRecordForm form;
    form.SetRecordPath(path);
    AddResultAndWait(form, 100);
    ShowRecordsAndWait(form);
    // No dialog was scripted, so neither a prompt nor a message may appear.
    EXPECT_EQ(world.Modal.Shown(), 0);
    EXPECT_EQ(form.Records(), DefaultRecords());
}

TEST(RecordNotKept, AResultOutrankedWhileItsPromptWasOpenTellsNothing)
{
    AS_ORDINARY_USER();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zelmar.dat"));
    ASSERT_TRUE(SaveRecordFile(path, DefaultRecords()));
    // Round brackets make ten copies of the line. Ten lines fill the table, so 20000 would come
    // eleventh.
    const TRecordLines better(10, "30000 Faster");
    ScriptedWorld world;
    world.Modal.Then([&](QDialog& dialog) {
        // Meanwhile other games filled the table with better results, and then it was closed to writing.
        EXPECT_TRUE(SaveRecordFile(path, better));
        // Closed only after the better table is saved. If the game tried to write now it would
        // fail and show a message, which is how a needless save would be noticed.
        EXPECT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
        return TypedName(QStringLiteral("Slow"))(dialog);
    });
    TRecordForm form;
    form.SetRecordPath(path);
    AddResultAndWait(form, 20000);
    EXPECT_EQ(world.Modal.Shown(), 1) << "the prompt, and no message after it: ranking below ten is no loss";
    // The form ends up with the lines now in the file and not with those it had read before the
    // prompt.
    EXPECT_EQ(form.Records(), better);
}
