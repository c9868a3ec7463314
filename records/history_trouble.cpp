// The sentences of the history's troubles, beside those of the table, as the reasons are the same.
#include "records/history_trouble.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The texts' context in the translations.
struct HistoryTrouble {
    // The macro gives this plain struct, which is no QObject, a static tr(). The name in the
    // brackets is the context a translation is looked up under, so renaming it cuts every sentence
    // below off from its translation and the Russian text is shown.
    Q_DECLARE_TR_FUNCTIONS(HistoryTrouble)
};

} // namespace

QString HistoryNotWrittenCaption() { return HistoryTrouble::tr("История игр не записана"); }

QString HistoryNotClearedCaption() { return HistoryTrouble::tr("История игр не очищена"); }

// The switch has no default and names every TNotKept value, so a compiler that warns of unhandled
// enumerators points here when a reason is added.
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
    // This sentence has no %1, so arg() is not called: on a text without a place marker it would
    // only log a warning.
    case TNotKept::NoHome:
        return HistoryTrouble::tr("Истории игр негде храниться: у пользователя нет домашней папки.");
    case TNotKept::NoFolder:
    case TNotKept::SettingNoFolder:
        return HistoryTrouble::tr("Папки для истории игр «%1» нет.").arg(shown);
    // AppendHistory also gives this when another game created the file first and the wait, 2000 ms
    // by default, ended before a retry.
    case TNotKept::NoLock:
        return HistoryTrouble::tr("История игр «%1» слишком долго занята другой игрой.").arg(shown);
    case TNotKept::IsFolder:
        return HistoryTrouble::tr("«%1» — не файл истории игр (это папка).").arg(shown);
    case TNotKept::IsPipe:
        return HistoryTrouble::tr("«%1» — не файл истории игр (это канал).").arg(shown);
    case TNotKept::IsSocket:
        return HistoryTrouble::tr("«%1» — не файл истории игр (это сокет).").arg(shown);
    case TNotKept::IsDevice:
        return HistoryTrouble::tr("«%1» — не файл истории игр (это устройство).").arg(shown);
    case TNotKept::PlantedLink:
        return HistoryTrouble::tr("На месте истории игр «%1» чужая ссылка: по ней игра не пишет.").arg(shown);
    case TNotKept::ForeignOnTheWay:
        return HistoryTrouble::tr("На пути к истории игр «%1» папка или ссылка другого пользователя: по ней игра не идёт.")
            .arg(shown);
    case TNotKept::ForeignTable:
        return HistoryTrouble::tr("История игр «%1» — файл другого пользователя: игра в него не пишет.").arg(shown);
    case TNotKept::HardLinked:
        return HistoryTrouble::tr("У истории игр «%1» есть и другие имена (жёсткие ссылки): игра в неё не пишет.")
            .arg(shown);
    case TNotKept::ClassTableLink:
        return HistoryTrouble::tr("Путь к истории игр класса «%1» идёт через ссылку не администратора.").arg(shown);
    case TNotKept::TooManyLinks:
        return HistoryTrouble::tr("Путь к истории игр «%1» проходит больше восьми ссылок.").arg(shown);
    // Append gives this when the place comes from the setting and no file is there; Clear takes a
    // missing file as already empty.
    case TNotKept::ClassTableMissing:
        return HistoryTrouble::tr("Истории игр класса «%1» нет: попросите учителя её создать.").arg(shown);
    // These share the general sentence below. SaveFailed is what AppendHistory and ClearHistory
    // return for any exception, so no closer cause is known.
    case TNotKept::NotAbsolute:
    case TNotKept::ChangedElsewhere:
    case TNotKept::SettingNotText:
    case TNotKept::SettingControl:
    case TNotKept::SaveFailed:
        break;
    }
    return HistoryTrouble::tr("Историю игр «%1» не удалось записать.").arg(shown);
}
