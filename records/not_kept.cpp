// The player's words for each reason a result was not kept.
#include "records/not_kept.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The texts' context in the translations.
struct NotKept {
    // A context apart from the history's: the same Russian text may be translated differently here
    // and there.
    Q_DECLARE_TR_FUNCTIONS(NotKept)
};

} // namespace

QString NotKeptCaption() { return NotKept::tr("Результат не сохранён"); }

namespace {

// A control character in a path would break the message's line or vanish from it: each is shown as \xHH.
QString Shown(const QString& path)
{
    // Built for display only: a path that really contains the four characters \x0a looks the same
    // as one with a line feed, so the result must not be used to open a file.
    QString shown;
    for (const QChar c : QDir::toNativeSeparators(path)) {
        // Other_Control covers U+0000 to U+001F and U+007F to U+009F, so two hex digits, padded
        // with a zero, are enough: a tab, code 9, becomes \x09. Other invisible characters, such
        // as a zero-width space, pass unchanged.
        if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

} // namespace

// HistoryTroubleSentence switches over the same enum, so a new reason needs a case in both.
// Neither has a default, which lets the compiler's switch warning find the gap.
QString NotKeptSentence(TNotKept why, const QString& path)
{
    // Escaped once, before the switch, so no sentence can show the raw path. Each sentence then
    // calls arg() a single time; a %1 inside the path itself is therefore left as it stands and
    // not replaced again.
    const QString shown = Shown(path);
    switch (why) {
    case TNotKept::Unreadable:
        return NotKept::tr("Таблицу рекордов «%1» не удалось прочитать.").arg(shown);
    case TNotKept::Unwritable:
        return NotKept::tr("В таблицу рекордов «%1» нельзя записывать.").arg(shown);
    case TNotKept::DiskFull:
        return NotKept::tr("Для таблицы рекордов «%1» не хватило места на диске.").arg(shown);
    case TNotKept::NoHome:
        return NotKept::tr("Таблице рекордов негде храниться: у пользователя нет домашней папки.");
    case TNotKept::NotAbsolute:
        return NotKept::tr("Путь к таблице рекордов «%1» в настройке Records/Table не начинается от корня.")
            .arg(shown);
    case TNotKept::NoFolder:
        return NotKept::tr("Папки для таблицы рекордов «%1» нет.").arg(shown);
    case TNotKept::NoLock:
        return NotKept::tr("Таблица рекордов «%1» слишком долго занята другой игрой.").arg(shown);
    case TNotKept::IsFolder:
        return NotKept::tr("«%1» — не файл таблицы рекордов (это папка).").arg(shown);
    case TNotKept::IsPipe:
        return NotKept::tr("«%1» — не файл таблицы рекордов (это канал).").arg(shown);
    case TNotKept::IsSocket:
        return NotKept::tr("«%1» — не файл таблицы рекордов (это сокет).").arg(shown);
    case TNotKept::IsDevice:
        return NotKept::tr("«%1» — не файл таблицы рекордов (это устройство).").arg(shown);
    case TNotKept::PlantedLink:
        return NotKept::tr("На месте таблицы рекордов «%1» чужая ссылка: по ней игра не пишет.").arg(shown);
    case TNotKept::ForeignOnTheWay:
        return NotKept::tr("На пути к таблице рекордов «%1» папка или ссылка другого пользователя: по ней игра не идёт.")
            .arg(shown);
    case TNotKept::ForeignTable:
        return NotKept::tr("Таблица рекордов «%1» — файл другого пользователя, а не таблица класса: игра в него не пишет.")
            .arg(shown);
    case TNotKept::HardLinked:
        return NotKept::tr("У таблицы рекордов «%1» есть и другие имена (жёсткие ссылки): игра в неё не пишет.").arg(shown);
    case TNotKept::ClassTableLink:
        // The two literals are joined before tr() gets them, so the whole sentence is one lookup
        // key; a change to either half loses its translation.
        return NotKept::tr("Путь к таблице класса «%1» идёт через ссылку не администратора: укажите в настройке "
                           "Records/Table сам файл таблицы.")
            .arg(shown);
    case TNotKept::TooManyLinks:
        return NotKept::tr("Путь к таблице рекордов «%1» проходит больше восьми ссылок.").arg(shown);
    case TNotKept::ClassTableMissing:
        return NotKept::tr("Таблицы рекордов класса «%1» нет: попросите учителя её создать.").arg(shown);
    case TNotKept::ChangedElsewhere:
        return NotKept::tr("Таблицу рекордов «%1» тем временем изменила другая программа: результата в ней нет.")
            .arg(shown);
    case TNotKept::SettingNotText:
        return NotKept::tr("Настройка Records/Table — не текст в UTF-8: «%1».").arg(shown);
    // Here the escaping matters most: a line feed in the text given shows as \x0a between the
    // quotes, where the player can find it.
    case TNotKept::SettingControl:
        return NotKept::tr("В настройке Records/Table управляющий символ: «%1».").arg(shown);
    // Kept apart from NoFolder so that the player is pointed to the setting; the history's
    // sentences treat both reasons alike.
    case TNotKept::SettingNoFolder:
        return NotKept::tr("Папки для таблицы рекордов «%1» из настройки Records/Table нет.").arg(shown);
    case TNotKept::SaveFailed:
        break;
    }
    // Placed after the switch rather than in the SaveFailed case, so that a value outside the
    // enumerators still yields a sentence instead of running off the end of the function.
    return NotKept::tr("Таблицу рекордов «%1» не удалось сохранить.").arg(shown);
}
