#pragma once

#include <QString>

/// A serial for a record's key: the server's time as "yyyymmddhhmmss.zzz", later than every serial that this run of
/// the program has issued. Empty when the clock cannot be read, or stays behind the last serial for two seconds.
QString gf_get_xh();

/// Part of the library's interface to the suite; it does nothing.
inline void gf_share() {}
