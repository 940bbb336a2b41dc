#pragma once

#include <QString>

/// The printer service.
class n_set_printer {
public:
    /// Makes this the printer that the next print goes to. Answers 1 or -1.
    int of_set_default(const QString& printername);
};
