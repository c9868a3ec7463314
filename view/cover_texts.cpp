// The pause cover's words; translated under the context TPauseCover.
#include "view/cover_texts.h"

#include <QCoreApplication>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("TPauseCover", text); }

} // namespace

namespace CoverTexts {

QString PauseWord() { return Tr("Пауза"); }

QString GoOn() { return Tr("Щелчок или P — продолжить"); }

QString NewGameLink() { return Tr("Новая игра… (Ctrl+N)"); }

QStringList KeyLines()
{
    return {Tr("1 … 8 — биты строки слева направо,  ↑ ↓ — выбор строки"), Tr("P — пауза,  Ctrl+N — новая игра"),
            Tr("F1 — правила,  Ctrl+H — рекорды,  Ctrl+Q — выход")};
}

QString Keys() { return KeyLines().join(QStringLiteral(". ")) + QLatin1Char('.'); }

QString Reading()
{
    return PauseWord() + QStringLiteral(". ") + GoOn() + QStringLiteral(". ") + NewGameLink() + QStringLiteral(". ") +
           Keys();
}

} // namespace CoverTexts
