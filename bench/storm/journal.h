#pragma once

#include "support/books.h"

#include <QFile>
#include <QSet>

/// A workstation's record of what it was told. Each entry is one write to a file that all of them append to, so
/// it outlives a kill.
class Journal {
public:
    Journal();

    void new_bill(const Decimal& bill) { write("bill " + bill.to_string()); }
    void saved_line(const Decimal& bill, const QString& note) { write("line " + bill.to_string() + " " + note); }
    void checkout(const Acknowledged::Checkout& shown)
    {
        write("checkout " + shown.bill.to_string() + " " + shown.number.to_string() + " " + shown.due.to_string() +
              " " + shown.waived.to_string());
    }
    void settlement(const QString& op_code, const Decimal& received)
    {
        write("settlement " + op_code + " " + received.to_string());
    }
    void refusal() { write("refusal"); }

private:
    void write(const QString& entry);

    QFile m_file;
};

/// What all workstations have been told so far.
class Tally {
public:
    Tally();

    /// Takes in the entries that were written since the last call.
    void catch_up();
    int bills() const { return static_cast<int>(acknowledged.new_bills.size()); }

    Acknowledged acknowledged;
    int checkouts = 0;
    int refusals = 0;
    QSet<QString> savers; ///< the serial numbers of the workstations that saved a line, until it is cleared

private:
    void take(const QStringList& entry);

    QFile m_file;
    QByteArray m_unfinished;
};
