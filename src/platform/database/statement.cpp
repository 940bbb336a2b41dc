/*
 * Checks the SQL text of a caller and prepares it for a server. parse() splits it into tokens,
 * refuses what must not run, notes whether it writes and which placeholders it has, and finally
 * replaces the promised functions by the server's own. The order of `names` ties the rest
 * together: values_from() lists the values in it, and text_with() uses it to choose the markers.
 */
#include "platform/database/statement.h"

#include <algorithm>

namespace {

bool is_one_of(const SqlToken& token, std::initializer_list<QStringView> words)
{
    return std::ranges::any_of(words, [&](QStringView word) { return token.is(word); });
}

bool changes_rows(const SqlToken& token)
{
    return is_one_of(token, {u"insert", u"update", u"delete"});
}

/// The server would wait for a transfer in which the connection takes no part.
bool names_client_stream(const SqlToken& token)
{
    return is_one_of(token, {u"stdin", u"stdout"});
}

bool is_query(const SqlToken& first)
{
    return is_one_of(first, {u"select", u"values", u"with", u"("});
}

// Whatever is not known to read counts as a write. A query with `insert`, `update` or `delete`
// anywhere in it does too, such as `with x as (delete ...) select ...`.
bool only_reads(const SqlTokens& tokens)
{
    return (is_query(tokens.front()) || is_one_of(tokens.front(), {u"explain", u"show", u"pragma"})) &&
           std::ranges::none_of(tokens, changes_rows);
}

std::vector<SqlTokens> statements_in(const SqlTokens& tokens)
{
    // The body of a trigger has semicolons of its own.
    const bool is_trigger = find_sql(tokens, {u"create", u"trigger"}) == 0 && !tokens.empty() &&
                            find_sql(tokens, {u";", u"end"}) + 2 == tokens.size();
    // A trigger stays whole when its first `; end` closes the text. With another statement behind
    // it the text is split at its semicolons, and parse() refuses the parts.
    return is_trigger ? std::vector<SqlTokens>{tokens} : split_sql(tokens, u";");
}

void translate_functions(SqlTokens& tokens, const Dialect& dialect)
{
    for (std::size_t name = 0; name + 1 < tokens.size(); ++name) {
        const bool is_clock = tokens[name].is(u"server_now");
        if (!(is_clock || tokens[name].is(u"month_of")) || !tokens[name + 1].is(u"("))
            continue;
        const std::size_t closing = closing_parenthesis(tokens, name + 1);
        if (closing == tokens.size())
            continue;
        // `month_of(x)` becomes the dialect's start, an emptied parenthesis, `x` and the dialect's
        // end. Tokens are overwritten but not removed, so positions stay valid and the loop still
        // reaches calls nested in `x`.
        tokens[name].text = is_clock ? dialect.server_now : dialect.month_of_start;
        tokens[name + 1].text.clear();
        tokens[closing].text = is_clock ? QString() : dialect.month_of_end;
    }
}

} // namespace

StatementKind statement_kind(const QString& sql)
{
    const SqlTokens tokens = tokenize_sql(sql);
    if (tokens.empty())
        return StatementKind::other;
    if (is_query(tokens.front()))
        return StatementKind::query;
    return changes_rows(tokens.front()) ? StatementKind::row_change : StatementKind::other;
}

Result<Statement, Outcome> Statement::parse(const QString& sql, const Dialect& dialect)
{
    std::vector<SqlTokens> parts = statements_in(tokenize_sql(sql));
    if (parts.size() != 1 || sql.contains(QChar::Null))
        return Outcome::failure("只能执行一条语句");

    Statement statement{sql, std::move(parts.front()), {}};
    const SqlToken& first = statement.tokens.front();
    // The first word alone is tested, so the `begin` and `end` inside a trigger pass.
    if (is_one_of(first, {u"begin", u"start", u"commit", u"end", u"rollback", u"abort", u"savepoint", u"release"}))
        return Outcome::failure("语句不能开始或结束事务");
    if (first.is(u"copy") && std::ranges::any_of(statement.tokens, names_client_stream))
        return Outcome::failure("语句不能在服务器与工作站之间复制数据");
    statement.writes = !only_reads(statement.tokens);
    statement.takes_values = is_query(first) || changes_rows(first);

    for (const SqlToken& token : statement.tokens) {
        if (token.kind == SqlToken::Kind::placeholder)
            statement.names << token.text.sliced(1);
    }
    // `:a, :b, :a` leaves a and b, in the order of first use. A name's position here is its
    // position among the values and markers.
    statement.names.removeDuplicates();
    if (!statement.takes_values && !statement.names.isEmpty())
        return Outcome::failure("此类语句不能带参数");
    // Comes last, so that the checks above see the caller's words and not the server's.
    translate_functions(statement.tokens, dialect);
    return statement;
}

Result<Row, Outcome> Statement::values_from(const Arguments& arguments) const
{
    Row values;
    values.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names) {
        // The first argument of that name is taken; arguments that the statement does not name are
        // ignored.
        const auto argument = std::ranges::find(arguments, name, &Argument::name);
        if (argument == arguments.end())
            return Outcome::failure("未给出参数 :" + name + " 的值");

        Value value = argument->value;
        if (value.kind() == Value::Kind::time && !(value.time().date.isValid() && value.time().time.isValid()))
            return Outcome::failure("参数 :" + name + " 的时间无效");
        if (value.kind() == Value::Kind::text) {
            if (value.text().contains(QChar::Null))
                return Outcome::failure("参数 :" + name + " 的文字含有零字符");
            if (!argument->keeps_blanks)
                value = without_trailing_blanks(value.text());
        }
        values.push_back(std::move(value));
    }
    return values;
}

QString Statement::text_with(const QStringList& markers) const
{
    // Works on a copy, so the placeholders stay for the next call. `markers` needs at least as
    // many entries as `names`.
    SqlTokens marked = tokens;
    for (SqlToken& token : marked) {
        if (token.kind == SqlToken::Kind::placeholder)
            token.text = markers[names.indexOf(token.text.sliced(1))];
    }
    return join_sql(marked);
}
