// The end dialog: the score, the result picture, and the two buttons' answers.
#include "app/endgame_form.h"

#include <QPixmap>
#include <QShowEvent>
#include <QString>

#include "app/language.h"
#include "app/records_keeper.h"
#include "core/errors.h"
#include "core/fault_points.h"
#include "ui/scaled_pictures.h"

namespace {

// The picture's heading is in words, so each translated language has a twin of its own: RESULT_EN.bmp and so on.
QString ResultPictureName()
{
    const TLanguage language = ProgramLanguage();
    if (language == TLanguage::Russian)
        return QStringLiteral("RESULT.bmp");
    return QStringLiteral("RESULT_") + LanguageCode(language).toUpper() + QStringLiteral(".bmp");
}

} // namespace

QString ResultReading(int32_t score, const TResultOutcome* outcome)
{
    // Whole sentences, so that a translation may order their parts as its language does.
    if (!outcome)
        return TEndGameForm::tr("Ваш результат: %1").arg(score);
    if (outcome->Place)
        return TEndGameForm::tr("Ваш результат: %1. Результат записан: %2-е место").arg(score).arg(*outcome->Place);
    if (outcome->NotKept)
        return TEndGameForm::tr("Ваш результат: %1. Результат не записан").arg(score);
    return TEndGameForm::tr("Ваш результат: %1, в таблицу рекордов не вошёл").arg(score);
}

TEndGameForm::TEndGameForm(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // uic sizes a top window but drops its stored place; the dialog opens there, not centred.
    move(418, 249);
    ShowPicturesWhenShown(*this, [this] { ShowPicture(); });
    connect(NewBtn, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            FaultPoint("TEndGameForm.NewBtn");
            done(mrOk);
        });
    });
    connect(FinishBtn, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            FaultPoint("TEndGameForm.FinishBtn");
            done(mrCancel);
        });
    });
}

void TEndGameForm::ShowPicture()
{
    const QPixmap picture = LoadPixmap(ResultPictureName(), devicePixelRatio());
    ResultPicture->setPixmap(picture);
    if (!picture.isNull())
        ResultPicture->resize(picture.deviceIndependentSize().toSize());
}

void TEndGameForm::SetScore(int32_t score, const TResultOutcome* outcome)
{
    ResultLabel->setText(QString::number(score));
    // Orca reads a dialog's description as it opens, and a loose label of fewer than three words not at all.
    setAccessibleDescription(ResultReading(score, outcome));
}

int TEndGameForm::ShowAndWait() { return ShowModal(*this); }

void TEndGameForm::showEvent(QShowEvent* event)
{
    Guarded([&] {
        FaultPoint("TEndGameForm.showEvent");
        if (!event->spontaneous())
            NewBtn->setFocus(Qt::OtherFocusReason);
    });
    TForm::showEvent(event);
}
