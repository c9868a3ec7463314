// THelpForm.
#include "app/help_form.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>

#include "app/jpeg_decoder.h"
#include "ui/errors.h"
#include "ui/fault_points.h"

namespace {

// The picture label takes the size of its picture, as the layout asks.
void ShowPicture(QLabel& label, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const std::optional<QImage> image = DecodeJpeg(file.readAll());
    if (!image)
        return;
    label.setPixmap(QPixmap::fromImage(*image));
    label.resize(image->size());
}

} // namespace

THelpForm::THelpForm(QWidget* parent, const QString& picture) : TForm(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ShowPicture(*Image1, picture);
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
