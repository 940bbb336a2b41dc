// The night-club desk. It works in the current folder and takes no options.

#include "velmora/velmora.h"

#include "programs/common/libraries.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication qt(argc, argv);
    register_libraries();
    return velmora().run();
}
