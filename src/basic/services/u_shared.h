#pragma once

#include <QStringList>

/// Services on texts.
class u_shared {
public:
    /// Writes the pieces of `strdata` between the separators `strmask` over the first entries of `strreturn`, and
    /// answers that list's size. Empty pieces are skipped, and so is a last one of blanks alone.
    /// Answers -1 and leaves the list when either text is empty, or both are the same.
    static int uf_split(const QString& strdata, const QString& strmask, QStringList& strreturn);
};
