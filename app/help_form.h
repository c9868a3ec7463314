// The rules window: the rules text and picture, standing beside the game until the player closes it.
#pragma once

#include <QString>

#include "ui/form.h"
#include "ui_help_form.h"

class QShowEvent;

// Shown by the main window's rules button through ShowAndRaise(), which also brings an open one to the front.
// Escape closes it as it closes the records window, as desktop windows do.
class THelpForm : public TForm, public Ui::THelpForm {
    Q_OBJECT
public:
    // The picture is decoded here, once; one that cannot be read leaves the window without a picture.
    explicit THelpForm(QWidget* parent = nullptr,
                       const QString& picture = QStringLiteral(":/images/RULES.jpg"));

    // Hides the window; the next showing finds it as it was.
    void OKButtonClick();

protected:
    // Every opening is centred on the screen.
    void showEvent(QShowEvent* event) override;
};
