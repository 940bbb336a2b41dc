#pragma once

#include <QStringList>

#include <vector>

/// A piece of SQL. Written one after the other, the tokens give the text back without its comments.
struct SqlToken {
    enum class Kind { word, placeholder, quoted, symbol };

    Kind kind = Kind::symbol;
    QString text;
    bool after_blank = false;

    /// Whether it is this keyword or symbol, in any case.
    bool is(QStringView other) const { return text.compare(other, Qt::CaseInsensitive) == 0; }
};
using SqlTokens = std::vector<SqlToken>;

SqlTokens tokenize_sql(const QString& sql);
QString join_sql(const SqlTokens& tokens);

/// The parts between the `separator`s that stand outside parentheses. Empty parts are left out.
std::vector<SqlTokens> split_sql(const SqlTokens& tokens, QStringView separator);
/// Where the parenthesis at `opening` closes; the number of tokens when it never does.
std::size_t closing_parenthesis(const SqlTokens& tokens, std::size_t opening);
/// Where the sequence of `words` first starts; the number of tokens when it is not there.
std::size_t find_sql(const SqlTokens& tokens, std::initializer_list<QStringView> words);
/// The tokens from `start` up to `end`, as far as there are any.
SqlTokens slice_sql(const SqlTokens& tokens, std::size_t start, std::size_t end);
