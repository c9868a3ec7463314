// The name the game remembers: the name entered last is kept in the player's own settings and offered first at
// the next run's prompt; the first prompt ever offers "без имени".
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <string>

#include "app/name_form.h"
#include "app/player_settings.h"
#include "app/record_form.h"
#include "tests/records/records_support.h"
#include "tests/support/scripted.h"
#include "tests/app/table_waits.h"

namespace {

class RememberedNameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(player.isValid() && tables.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, player.path());
    }

    // One run of the program as far as a finished game goes: its records window and name dialog made afresh
    // and wired as the program wires them. The prompt is answered with the name typed; returns what it
    // offered first.
    QString PlayOneRun(int32_t score, const QString& typed)
    {
        ScriptedWorld world;
        TNameForm names;
        TRecordsKeeper keeper;
        names.SetNameMemory({RememberedName, RememberName});
        keeper.SetPath(Table());
        QString offered;
        world.Modal.Then([&](QDialog& dialog) {
            auto& prompt = dynamic_cast<TNameForm&>(dialog);
            offered = prompt.NameEdit->text();
            prompt.NameEdit->setText(typed);
            return mrOk;
        });
        AddResultAndWait(keeper, names, score);
        EXPECT_EQ(world.Modal.Shown(), 1) << "one prompt";
        return offered;
    }

    QString Table() const { return tables.filePath(QStringLiteral("zelmar.dat")); }
    QStringList TableLines() const
    {
        TRecordLines lines;
        EXPECT_TRUE(LoadRecordFile(Table(), lines));
        return Readable(lines);
    }
    // Writes a settings file as a player or an administrator could have left it.
    static void WriteConf(const QTemporaryDir& dir, const std::string& text)
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Zelmar")));
        WriteBytes(dir.filePath(QStringLiteral("Zelmar/Zelmar.conf")), text);
    }

    QTemporaryDir player;
    QTemporaryDir tables;
};

TEST_F(RememberedNameTest, TheNameEnteredLastIsOfferedFirstInTheNextRunAsItWasTyped)
{
    const QString anyScript = QStringLiteral("Jürgen Αλέξης 李 😀 Ёжик");
    EXPECT_EQ(PlayOneRun(20000, anyScript), QStringLiteral("без имени")) << "the first prompt ever";
    EXPECT_EQ(TableLines().first(), QStringLiteral("20000 Juergen ?????? ? ? Ёжик"))
        << "the table holds ü written out and one '?' for each other character outside the code page";
    EXPECT_EQ(PlayOneRun(20001, QStringLiteral("Петя")), anyScript) << "the next run offers the name as typed";
    EXPECT_EQ(PlayOneRun(20002, QString()), QStringLiteral("Петя"));
    EXPECT_EQ(PlayOneRun(20003, QStringLiteral("Вася")), QString()) << "an empty name is a name too";
    EXPECT_EQ(TableLines().mid(0, 3),
              (QStringList{QStringLiteral("20003 Вася"), QStringLiteral("20002 "), QStringLiteral("20001 Петя")}));
}

TEST_F(RememberedNameTest, OnlyANameThePlayersOwnFileHoldsIsOffered)
{
    const struct {
        const char* what;
        std::string player;
        std::string system;
        QString offered;
    } cases[] = {
        {"nothing kept", "", "", QStringLiteral("без имени")},
        {"a name", "[Player]\nName=Вася\n", "", QStringLiteral("Вася")},
        {"a list edited in by hand", "[Player]\nName=Вася, Петя\n", "", QStringLiteral("без имени")},
        {"an administrator's name for every user", "", "[Player]\nName=Админ\n", QStringLiteral("без имени")},
        {"the player's own beside it", "[Player]\nName=Вася\n", "[Player]\nName=Админ\n", QStringLiteral("Вася")},
    };
    int32_t score = 20000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Folders of the case's own: a file the settings have read once is not read again unless it changes.
        const QTemporaryDir own;
        const QTemporaryDir system;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, own.path());
        const QByteArray dirs = QFile::encodeName(system.path());
        const ScopedEnv configDirs("XDG_CONFIG_DIRS", &dirs);
        WriteConf(own, c.player);
        WriteConf(system, c.system);
        EXPECT_EQ(PlayOneRun(++score, QStringLiteral("Новый")), c.offered);
    }
}

} // namespace
