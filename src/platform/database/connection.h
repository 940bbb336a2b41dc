#pragma once

#include "platform/database/outcome.h"

#include <functional>
#include <memory>

/// Where the database is and how to log in to it.
struct DatabaseAddress {
    QString server = "."; ///< "." for a SQLite file in the working folder, else a PostgreSQL "host" or "host:port"
    QString database;
    QString user;
    QString password;

    bool is_local() const { return server == "."; }

    friend bool operator==(const DatabaseAddress&, const DatabaseAddress&) = default;
};

/// A connection to SQLite or PostgreSQL that answers one SQL text alike on both.
///
/// Values are bound to `:name` placeholders; a name may stand several times and surplus arguments are ignored.
/// Reading opens no transaction. The first write opens one, which commit() or rollback() ends, and a failed
/// statement leaves it usable. A bound text loses its trailing blanks, unless it is an Argument::untrimmed().
///
/// A number read from a column has that column's places; a computed one has no trailing zeros, and on SQLite is
/// exact to 15 digits and 8 places. Two functions exist on both servers besides the standard ones:
///  - `server_now()`: the server's clock, to the millisecond, the same for all rows of one statement;
///  - `month_of(time)`: the year and month as a text, "2004-01".
/// The servers' defaults differ in two things that a statement must therefore spell out where they matter:
/// `nulls first` in an ordering, and the `escape` character of a `like`.
///
/// Nobody waits for another workstation longer than 15 seconds. A server that was lost, by a restart or by ending the
/// session, is logged in to again by the next step, with the same address and settings. A step that is the first to
/// find the server lost goes to a new login at once when nothing of it can have been kept: a read, or a write that
/// begins a transaction. A write that runs alone may have been kept, so it fails. A transaction that the loss cut
/// keeps nothing: each of its steps fails, its commit too, and the step after its rollback logs in again.
///
/// Once a step has found the server away, the connection asks it again once in each of the cashier's commands, at
/// that command's first step; the rest of the command, and whatever runs while the cashier only types, fails at once
/// without asking it (see begin_action()). Without windows, which count no actions, every step asks.
class Connection {
public:
    /// What the cashier does next, as the windows tell it.
    enum class Action {
        command, ///< a command key, a button, a menu item, a click that is not into an entry
        typing,  ///< a key that only edits or moves in an entry, or a click into one
    };
    /// What the steps of the current action found of the server, on every connection.
    struct Absence {
        bool asked = false;   ///< a step asked the server and found it away
        bool refused = false; ///< a step failed at once, without asking, because the server was found away before
        bool told = false;    ///< the cashier has been told in this action that the server is away
    };

    /// The failure of every step that finds the server away or is refused because it is.
    static const QString lost_server_text;

    /// Starts one of the cashier's actions: while the server is away, a command asks it again once, typing never.
    static void begin_action(Action action);
    /// Goes back to asking at every step, as without windows.
    static void end_actions();
    static Absence& absence_in_action();

    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Whether the database exists: done, no_row when it does not, failed when the server cannot be asked.
    static Outcome find_database(const DatabaseAddress& address);

    /// Logs in to `address` on a thread of its own, so that the program can draw its first window meanwhile. The next
    /// find_database() or open() of the same address takes that login over; they log in themselves when it failed.
    static void log_in_ahead(const DatabaseAddress& address);

    /// Connects to an existing database; never creates one.
    Outcome open(const DatabaseAddress& address);
    /// Disconnects; an open transaction is rolled back.
    void close();
    bool is_open() const;
    const DatabaseAddress& address() const;

    /// Runs a write inside the transaction. One that touches no row is done, with a count of 0.
    Outcome execute(const QString& sql, const Arguments& arguments = {});
    /// Runs one statement outside any transaction, so that it commits by itself. Fails while one is open.
    Outcome execute_alone(const QString& sql, const Arguments& arguments = {});

    /// Reads exactly one row: no_row when there is none, failed when there are several.
    RowOutcome select_row(const QString& sql, const Arguments& arguments = {});
    RowsOutcome select_rows(const QString& sql, const Arguments& arguments = {});
    /// Hands each row to `take` until it answers false. `take` may itself use the connection.
    Outcome select_each(const QString& sql, const Arguments& arguments, const std::function<bool(Row&&)>& take);
    /// Runs any SELECT once and answers its rows with the names and types of its columns.
    TableOutcome select_table(const QString& sql, const Arguments& arguments = {});

    /// The server's clock, which advances inside a transaction too. In SQL it is `server_now()`.
    RowOutcome now();
    /// Opens the transaction and waits until no other one holds `key`; holds it until the transaction ends.
    Outcome lock(const QString& key);

    /// Ends the transaction; after a failure nothing of it is kept. Done when none is open.
    Outcome commit();
    void rollback();
    /// Commits the work that ended in `outcome` when that is done; otherwise rolls back and answers `outcome`.
    Outcome conclude(Outcome outcome);
    bool in_transaction() const;

    /// Asked before each statement, lock and commit ("COMMIT"). An answer makes that step fail with this text
    /// without reaching the server, which is how failures are rehearsed.
    std::function<std::optional<QString>(const QString& sql)> intercept;

    /// Whether a step has found the server away and none has reached it since.
    bool finds_server_away() const;

private:
    /// Leaves the login to the next open() of the same address, which is usually about to follow.
    void leave_to_next_open();

    struct State;
    std::unique_ptr<State> m_state;
};
