#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <compare>
#include <optional>

/// What a wall clock shows, to the millisecond. It has no time zone, so it is stored and read back unchanged.
struct DateTime {
    QDate date;
    QTime time{0, 0};

    /// The workstation's clock. Business data take the server's: Connection::now().
    static DateTime now();
    /// Reads year, month and day separated by "-", "." or "/", optionally followed by hh:mm[:ss[.zzz]].
    static std::optional<DateTime> parse(QStringView text);
    /// "yyyy-mm-dd hh:mm:ss.zzz", which sorts as time runs.
    QString to_string() const;

    friend std::strong_ordering operator<=>(const DateTime& left, const DateTime& right);
    friend bool operator==(const DateTime& left, const DateTime& right) = default;
};
