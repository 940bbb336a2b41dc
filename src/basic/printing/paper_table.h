#pragma once

#include <QSize>

#include <cstdint>

/// A standard paper, as the operator is offered it.
struct NamedPaper {
    int number = 0;
    const char* name = "";
    QSize size; ///< in tenths of a millimetre; empty for a paper without a fixed size
};

/// Null for a number that is no standard paper.
const NamedPaper* named_paper(std::int64_t number);
