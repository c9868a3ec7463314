// The pause cover's words; translated under the context TPauseCover.
#include "view/cover_texts.h"

#include <QCoreApplication>

namespace {

// Each text is written out in its call, where lupdate finds it.
struct TPauseCover {
    Q_DECLARE_TR_FUNCTIONS(TPauseCover)
};

} // namespace

namespace CoverTexts {

QString PauseWord() { return TPauseCover::tr("Пауза"); }

QString GoOn() { return TPauseCover::tr("Щелчок или P — продолжить"); }

QString NewGameLink() { return TPauseCover::tr("Новая игра… (Ctrl+N)"); }

QStringList KeyLines()
{
    return {TPauseCover::tr("1 … 8 — биты строки слева направо,  ↑ ↓ — выбор строки"),
            TPauseCover::tr("P — пауза,  Ctrl+N — новая игра"),
            TPauseCover::tr("F1 — правила,  Ctrl+H — рекорды,  Ctrl+I — успехи,  Ctrl+Q — выход")};
}

QString Keys() { return KeyLines().join(QStringLiteral(". ")) + QLatin1Char('.'); }

QString Reading()
{
    return PauseWord() + QStringLiteral(". ") + GoOn() + QStringLiteral(". ") + NewGameLink() + QStringLiteral(". ") +
           Keys();
}

} // namespace CoverTexts
