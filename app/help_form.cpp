// The rules window: its text, its picture read when first shown, and its OK button.
#include "app/help_form.h"

#include <QGuiApplication>
#include <QShowEvent>
#include <QPixmap>
#include <QScreen>

#include "core/errors.h"
#include "core/fault_points.h"
#include "ui/readable_lines.h"
#include "ui/scaled_pictures.h"
#include "ui/screen_fit.h"
#include "view/cover_texts.h"

namespace {

// The picture label takes the size of its picture, as the layout asks. A ".jpg" is read by Qt's JPEG plugin,
// on libjpeg-turbo, and by nothing else: data that is not a JPEG picture gives none.
void ShowPicture(QLabel& label, const QString& path, qreal ratio)
{
    const QImage image = LoadPicture(path, ratio);
    if (image.isNull())
        return;
    label.setPixmap(QPixmap::fromImage(image));
    label.resize(image.deviceIndependentSize().toSize());
}

} // namespace

THelpForm::THelpForm(QWidget* parent, const QString& picture) : TForm(parent)
{
    // Flags first: changing them later makes Qt apply every style sheet of the window a second time.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setupUi(this);
    ShowPicturesWhenShown(*this, [this, picture] { ShowPicture(*RulesPicture, picture, devicePixelRatio()); });
    // A screen reader reads the rules line by line, then the keys as the pause cover lists them; the window
    // tells how to get there, as OK keeps the focus.
    QStringList keys{tr("Клавиши:")};
    keys << CoverTexts::KeyLines();
    new TReadableLines(*RulesLabel, tr("Правила игры"), keys);
    setAccessibleDescription(tr("Tab — правила по строкам"));
    connect(OKButton, &QPushButton::clicked, this, [this] { Guarded([this] { OKButtonClick(); }); });
}

void THelpForm::OKButtonClick() { done(mrOk); }

void THelpForm::showEvent(QShowEvent* event)
{
    Guarded([&] {
        FaultPoint("THelpForm.showEvent");
        if (event->spontaneous())
            return;
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            CentreOnScreen(*this, *screen);
    });
    TForm::showEvent(event);
}
