#pragma once

#include <QByteArray>
#include <QString>

/// GBK is the code page of the settings files and of the files exchanged with other programs.
QByteArray to_gbk(const QString& text);
QString from_gbk(const QByteArray& bytes);

/// Whether `left` comes before `right` in GBK order, which puts the common characters in pinyin order.
bool gbk_less(const QString& left, const QString& right);
