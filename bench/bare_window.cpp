// The smallest Qt Widgets program with a window: one label in a window. Its
// start-up time and memory are the yardstick for Quenzo's in bench/startup.sh.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    auto *label = new QLabel(QStringLiteral("A window with one label"), &window);
    label->move(20, 20);
    window.resize(400, 300);
    window.show();
    return QApplication::exec();
}
