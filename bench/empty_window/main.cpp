// The least that a Qt program costs: what the start-up's time and memory are compared with.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    const QApplication qt(argc, argv);
    QWidget window;
    window.setWindowTitle("empty");
    window.show();
    return QApplication::exec();
}
