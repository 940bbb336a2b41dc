#pragma once

#include <QCoreApplication>

/// Where a built program lies, such as "velmora-setup".
inline QString program_path(const QString& name)
{
    return QCoreApplication::applicationDirPath() + "/../bin/" + name;
}
