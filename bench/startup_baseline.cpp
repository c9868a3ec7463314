// The start-up baseline: the least a Qt Widgets program does to show one 580 x 580 window
// (with --text, one line of text in it as well, which costs the loading of the fonts).
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

// Reports its first paint the way the game does, so that both are timed by the same event.
class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::black);
        if (FPainted)
            return;
        FPainted = true;
        if (qEnvironmentVariableIsEmpty("ZELMAR_REPORT_FIRST_FRAME"))
            return;
        std::printf("first-frame\n");
        std::fflush(stdout);
        if (!qEnvironmentVariableIsEmpty("ZELMAR_EXIT_AFTER_FIRST_FRAME"))
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    bool FPainted = false;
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
