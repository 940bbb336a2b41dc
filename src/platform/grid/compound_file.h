#pragma once

#include <QByteArray>
#include <QString>

/// A compound file, the container of workbooks, that holds one stream. Empty for one above some 7 MB.
/// The stream is padded with zeros.
QByteArray compound_file(const QString& stream_name, const QByteArray& stream);
