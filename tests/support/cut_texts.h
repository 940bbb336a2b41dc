#pragma once

#include <QStringList>

class QWidget;

/// The texts that the visible widgets of `window` draw cut short, each as "NAME: TEXT": elided with "…", or reaching
/// past the room in which they are drawn, measured in their own font. Only Qt is asked, so that a program that knows
/// nothing of tests can be looked at too. Where a view scrolls across, what its edge cuts is in sight by scrolling
/// and does not count.
QStringList cut_texts(QWidget& window);

/// The name of the widget, or of the nearest widget around it that has one.
QString nearest_name(const QWidget& widget);
