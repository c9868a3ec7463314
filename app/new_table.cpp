// MakeNewTable: the class's files made, and a line for each.
#include "app/new_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <grp.h>
#include <sys/stat.h>

#include "app/language.h"
#include "records/class_files.h"
#include "records/history_format.h"
#include "records/history_trouble.h"
#include "records/not_kept.h"

namespace {

// The texts' context in the translations.
struct NewTable {
    Q_DECLARE_TR_FUNCTIONS(NewTable)
};

void Say(std::FILE* stream, const QString& line)
{
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
}

// Read back from the file on disk: the group's name, its number when the system has no name for
// it, or an empty string when stat fails.
QString GroupOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    const group* entry = ::getgrgid(st.st_gid);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(st.st_gid);
}

void Tell(const QString& path, bool existed, const QString& made, const QString& found, unsigned mode)
{
    // The text in `found` takes the path alone, while `made` also takes the mode and the group.
    // The mode is written in octal, padded to four digits: 0640 is 416 in decimal and is shown as
    // 0640.
    const QString shown = QDir::toNativeSeparators(path);
    if (existed)
        Say(stdout, found.arg(shown));
    else
        Say(stdout, made.arg(shown).arg(mode, 4, 8, QLatin1Char('0')).arg(GroupOf(path)));
}

} // namespace

int MakeNewTable(int argc, char** argv, const QString& path)
{
    // Made before InstallLanguage, since Qt installs translations on the application object, and
    // kept to the end so that the lines below are translated.
    const QCoreApplication app(argc, argv);
    InstallLanguage();
    // Made absolute so that the history is named in the table's own folder and the messages give
    // the full place.
    const QString table = QFileInfo(path).absoluteFilePath();
    const QString history = QFileInfo(table).dir().filePath(QString::fromLatin1(ClassHistoryFileName));
    const TClassFiles made = MakeClassFiles(table);
    if (made.TableTrouble) {
        Say(stderr, QStringLiteral("zelmar: ") + NotKeptSentence(*made.TableTrouble, table));
        return NewTableFailedStatus;
    }
    Tell(table, made.TableExisted, NewTable::tr("Таблица рекордов класса «%1» создана: права %2, группа %3."),
         NewTable::tr("Таблица рекордов «%1» уже есть: она оставлена как есть."), ClassTableMode);
    // The table's line is already written here, so a history that fails still leaves that line on
    // standard output, with the reason on the error stream.
    if (!made.HistoryTrouble) {
        Tell(history, made.HistoryExisted, NewTable::tr("История игр класса «%1» создана: права %2, группа %3."),
             NewTable::tr("История игр класса «%1» уже есть: она оставлена как есть."), ClassHistoryMode);
        return 0;
    }
    Say(stderr, QStringLiteral("zelmar: ") + HistoryTroubleSentence(*made.HistoryTrouble, history));
    return NewTableFailedStatus;
}
