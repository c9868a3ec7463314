// The sentences of the history's troubles, beside those of the table, as the reasons are the same.
#include "records/history_trouble.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The texts' context in the translations.
struct HistoryTrouble {
    Q_DECLARE_TR_FUNCTIONS(HistoryTrouble)
};

} // namespace

QString HistoryNotWrittenCaption() { return HistoryTrouble::tr("История игр не записана"); }

QString HistoryNotClearedCaption() { return HistoryTrouble::tr("История игр не очищена"); }

QString HistoryTroubleSentence(TNotKept why, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (why) {
    case TNotKept::Unreadable:
        return HistoryTrouble::tr("Историю игр «%1» не удалось прочитать.").arg(shown);
    case TNotKept::Unwritable:
        return HistoryTrouble::tr("В историю игр «%1» нельзя записывать.").arg(shown);
    case TNotKept::DiskFull:
        return HistoryTrouble::tr("Для истории игр «%1» не хватило места на диске.").arg(shown);
    case TNotKept::NoHome:
        return HistoryTrouble::tr("Истории игр негде храниться: у пользователя нет домашней папки.");
    case TNotKept::NoFolder:
    case TNotKept::SettingNoFolder:
        return HistoryTrouble::tr("Папки для истории игр «%1» нет.").arg(shown);
    case TNotKept::NoLock:
        return HistoryTrouble::tr("История игр «%1» слишком долго занята другой игрой.").arg(shown);
    case TNotKept::NotAFile:
    case TNotKept::SettingNotAFile:
        return HistoryTrouble::tr("На месте истории игр «%1» не файл, а папка, канал или устройство.").arg(shown);
    case TNotKept::PlantedLink:
        return HistoryTrouble::tr("На месте истории игр «%1» чужая ссылка: по ней игра не пишет.").arg(shown);
    case TNotKept::NotAbsolute:
    case TNotKept::SettingNotText:
    case TNotKept::SaveFailed:
        break;
    }
    return HistoryTrouble::tr("Историю игр «%1» не удалось записать.").arg(shown);
}
