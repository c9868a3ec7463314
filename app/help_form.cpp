// The rules window: its text, its picture read when first shown, and its OK button.
#include "app/help_form.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>

#include "core/errors.h"
#include "core/fault_points.h"
#include "ui/scaled_pictures.h"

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
    // A screen reader gets the rules with the picture, as a sighted player reads them beside it.
    RulesPicture->setAccessibleDescription(RulesLabel->text());
    connect(OKButton, &QPushButton::clicked, this, [this] { Guarded([this] { OKButtonClick(); }); });
}

void THelpForm::OKButtonClick() { done(mrOk); }

void THelpForm::keyPressEvent(QKeyEvent* event)
{
    // A key whose handling failed is dropped, like Escape.
    bool passOn = false;
    Guarded([&] {
        FaultPoint("THelpForm.keyPressEvent");
        passOn = !event->matches(QKeySequence::Cancel);
    });
    if (!passOn) {
        event->accept();
        return;
    }
    TForm::keyPressEvent(event);
}

void THelpForm::showEvent(QShowEvent* event)
{
    Guarded([&] {
        FaultPoint("THelpForm.showEvent");
        if (event->spontaneous())
            return;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->geometry().center());
            move(frame.topLeft());
        }
    });
    TForm::showEvent(event);
}
