/*
 * Cuts SQL into tokens and splits, searches and slices the token list, without knowing the
 * grammar. tokenize_sql() walks the text once and drops blanks and comments, leaving only a mark
 * on the token after them, from which join_sql() puts spaces back. A quoted token keeps its
 * quotes, so a `;` or `(` inside it does not match the bare symbol.
 */
#include "platform/database/sql_text.h"

#include <algorithm>

namespace {

bool is_word_character(QChar character)
{
    return character.isLetterOrNumber() || character == u'_';
}

qsizetype word_end(QStringView text, qsizetype start)
{
    return std::find_if_not(text.begin() + start, text.end(), is_word_character) - text.begin();
}

/// The length up to and including `closer`; all of the text when it is missing.
qsizetype length_through(QStringView text, qsizetype start, QStringView closer)
{
    const qsizetype found = text.indexOf(closer, start);
    return found < 0 ? text.size() : found + closer.size();
}

/// The length of the blank or comment at the front; 0 when there is none.
qsizetype blank_length(QStringView text)
{
    if (text.startsWith(u"--"))
        return length_through(text, 2, u"\n");
    if (text.startsWith(u"/*"))
        return length_through(text, 2, u"*/");
    // The text must not be empty here, which the loop in tokenize_sql() ensures.
    return text.front().isSpace() ? 1 : 0;
}

SqlToken first_token(QStringView text)
{
    const auto token = [&](SqlToken::Kind kind, qsizetype length) {
        return SqlToken{kind, text.first(length).toString()};
    };
    // A doubled quote gives two tokens with nothing between them, which joins to the same text.
    if (text.front() == u'\'' || text.front() == u'"')
        return token(SqlToken::Kind::quoted, length_through(text, 1, text.first(1)));
    if (is_word_character(text.front()))
        return token(SqlToken::Kind::word, word_end(text, 0));
    if (text.front() == u':' && word_end(text, 1) > 1)
        return token(SqlToken::Kind::placeholder, word_end(text, 1));
    // `::` is taken whole, or the second colon of `a::text` would start a placeholder `:text`.
    return token(SqlToken::Kind::symbol, text.startsWith(u"::") ? 2 : 1);
}

int depth_change(const SqlToken& token)
{
    return static_cast<int>(token.is(u"(")) - static_cast<int>(token.is(u")"));
}

} // namespace

SqlTokens tokenize_sql(const QString& sql)
{
    SqlTokens tokens;
    bool after_blank = false;
    for (QStringView rest = sql; !rest.isEmpty();) {
        const qsizetype blank = blank_length(rest);
        if (blank == 0) {
            tokens.push_back(first_token(rest));
            tokens.back().after_blank = after_blank;
        }
        after_blank = blank > 0;
        // Moves past the blank or the token just taken, at least one character, so the loop ends.
        rest = rest.sliced(after_blank ? blank : tokens.back().text.size());
    }
    return tokens;
}

QString join_sql(const SqlTokens& tokens)
{
    QString sql;
    for (const SqlToken& token : tokens) {
        // A run of blanks and comments becomes one space; a slice gets none in front, even if its
        // first token followed a blank.
        if (token.after_blank && !sql.isEmpty())
            sql += u' ';
        sql += token.text;
    }
    return sql;
}

std::vector<SqlTokens> split_sql(const SqlTokens& tokens, QStringView separator)
{
    std::vector<SqlTokens> parts(1);
    int depth = 0;
    for (const SqlToken& token : tokens) {
        depth += depth_change(token);
        // `a, f(b, c)` split at `,` gives `a` and `f(b, c)`. A surplus `)` makes the depth
        // negative, which still allows splitting.
        if (depth <= 0 && token.is(separator))
            parts.emplace_back();
        else
            parts.back().push_back(token);
    }
    std::erase_if(parts, [](const SqlTokens& part) { return part.empty(); });
    return parts;
}

std::size_t closing_parenthesis(const SqlTokens& tokens, std::size_t opening)
{
    // The token at `opening` must be the `(` itself; with any other the depth is 0 at once and
    // `opening` comes back. For `(a(b))` from 0, the depth runs 1, 1, 2, 2, 1, 0 and the answer is
    // 5.
    int depth = 0;
    for (std::size_t index = opening; index < tokens.size(); ++index) {
        depth += depth_change(tokens[index]);
        if (depth == 0)
            return index;
    }
    return tokens.size();
}

std::size_t find_sql(const SqlTokens& tokens, std::initializer_list<QStringView> words)
{
    // Each word is compared with one whole token, so `order by` has to be given as two words.
    const auto found = std::search(tokens.begin(), tokens.end(), words.begin(), words.end(),
                                   [](const SqlToken& token, QStringView word) { return token.is(word); });
    return static_cast<std::size_t>(found - tokens.begin());
}

SqlTokens slice_sql(const SqlTokens& tokens, std::size_t start, std::size_t end)
{
    // Both ends are clamped, so a "not found" position is a valid bound and a start beyond the end
    // gives an empty list.
    end = std::min(end, tokens.size());
    return {tokens.data() + std::min(start, end), tokens.data() + end};
}
