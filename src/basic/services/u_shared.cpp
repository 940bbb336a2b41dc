#include "basic/services/u_shared.h"

int u_shared::uf_split(const QString& strdata, const QString& strmask, QStringList& strreturn)
{
    if (strdata.isEmpty() || strmask.isEmpty() || strdata == strmask)
        return -1;
    QStringList pieces = strdata.split(strmask);
    if (pieces.last().count(u' ') == pieces.last().size())
        pieces.removeLast();
    pieces.removeAll(QString());
    strreturn = pieces + strreturn.mid(pieces.size());
    return static_cast<int>(strreturn.size());
}
