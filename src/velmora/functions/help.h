#pragma once

#include <QString>

/// Shows the operator's guide at the entry of this name.
void show_help(const QString& entry);
/// Shows it at a numbered entry. The one guide stands for every help file. Always answers 1.
int op_help(const QString& file_name, int key);
