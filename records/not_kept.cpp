// The player's words for each reason a result was not kept.
#include "records/not_kept.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The texts' context in the translations.
struct NotKept {
    Q_DECLARE_TR_FUNCTIONS(NotKept)
};

// The path held together by word joiners, which no line breaking parts: a message never breaks a path inside,
// where its folders would read as separate words. A screen reader and the eye pass over them.
QString Unbroken(const QString& path)
{
    constexpr QChar Joiner(0x2060);
    QString joined(Joiner);
    joined.reserve(path.size() * 2 + 1);
    for (const QChar c : path) {
        joined += c;
        joined += Joiner;
    }
    return joined;
}

} // namespace

QString NotKeptCaption() { return NotKept::tr("Результат не сохранён"); }

QString NotKeptSentence(TNotKept why, const QString& path)
{
    const QString shown = Unbroken(QDir::toNativeSeparators(path));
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
    case TNotKept::NotAFile:
        return NotKept::tr("На месте таблицы рекордов «%1» не файл, а папка, канал или устройство.").arg(shown);
    case TNotKept::PlantedLink:
        return NotKept::tr("На месте таблицы рекордов «%1» чужая ссылка: по ней игра не пишет.").arg(shown);
    case TNotKept::SettingNotText:
        return NotKept::tr("Настройка Records/Table — не текст в UTF-8: «%1».").arg(shown);
    case TNotKept::SettingNoFolder:
        return NotKept::tr("Папки для таблицы рекордов «%1» из настройки Records/Table нет.").arg(shown);
    case TNotKept::SettingNotAFile:
        return NotKept::tr("Настройка Records/Table называет «%1», а это не файл таблицы рекордов.").arg(shown);
    case TNotKept::SaveFailed:
        break;
    }
    return NotKept::tr("Таблицу рекордов «%1» не удалось сохранить.").arg(shown);
}
