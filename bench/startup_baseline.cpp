// The start-up floor: the least a Qt Widgets program does to show one 580 x 580 window (with --text, one
// label in it as well, which costs the loading of the fonts). The benchmark sees its first frame from outside.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window window;
    window.setFixedSize(580, 580);
    if (argc > 1 && QByteArray(argv[1]) == "--text") {
        auto* label = new QLabel(QStringLiteral("Счёт: 0"), &window);
        label->move(10, 10);
    }
    window.show();
    return QApplication::exec();
}
