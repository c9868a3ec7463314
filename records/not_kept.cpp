// The player's words for each reason a result was not kept.
#include "records/not_kept.h"

#include <QDir>

// Supplies the caption and the sentence a player reads when a result could not go into the table.
// NotKeptSentence picks the wording by reason and, where there is a path to name, puts it in with
// the system's separators. A new TNotKept value needs its own case here, or it ends up with the
// general sentence about a failed save.
QString NotKeptCaption() { return QStringLiteral("Результат не сохранён"); }

QString NotKeptSentence(TNotKept why, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (why) {
    case TNotKept::Unreadable:
        return QStringLiteral("Таблицу рекордов «%1» не удалось прочитать.").arg(shown);
    case TNotKept::Unwritable:
        return QStringLiteral("В таблицу рекордов «%1» нельзя записывать.").arg(shown);
    case TNotKept::DiskFull:
        return QStringLiteral("Для таблицы рекордов «%1» не хватило места на диске.").arg(shown);
    case TNotKept::NoHome:
        // Has no %1, because without a home folder there is no path to show.
        return QStringLiteral("Таблице рекордов негде храниться: у пользователя нет домашней папки.");
    case TNotKept::NotAbsolute:
        return QStringLiteral("Путь к таблице рекордов «%1» в настройке Records/Table не начинается от корня.")
            .arg(shown);
    case TNotKept::NoFolder:
        return QStringLiteral("Папки для таблицы рекордов «%1» нет.").arg(shown);
    case TNotKept::NoLock:
        return QStringLiteral("Таблица рекордов «%1» слишком долго занята другой игрой.").arg(shown);
    case TNotKept::NotAFile:
        return QStringLiteral("На месте таблицы рекордов «%1» не файл, а папка, канал или устройство.").arg(shown);
    case TNotKept::PlantedLink:
        return QStringLiteral("На месте таблицы рекордов «%1» чужая ссылка: по ней игра не пишет.").arg(shown);
    case TNotKept::SettingNotText:
        return QStringLiteral("Настройка Records/Table — не текст в UTF-8: «%1».").arg(shown);
    case TNotKept::SettingNoFolder:
        return QStringLiteral("Папки для таблицы рекордов «%1» из настройки Records/Table нет.").arg(shown);
    case TNotKept::SettingNotAFile:
        return QStringLiteral("Настройка Records/Table называет «%1», а это не файл таблицы рекордов.").arg(shown);
    // Shares the sentence after the switch, which also answers a value outside the enum; with no
    // default here, compilers can point out a reason left without a case.
    case TNotKept::SaveFailed:
        break;
    }
    return QStringLiteral("Таблицу рекордов «%1» не удалось сохранить.").arg(shown);
}
