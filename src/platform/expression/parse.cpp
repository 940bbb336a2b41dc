/*
 * Turns the text of an expression into a tree by recursive descent with operator precedence.
 * Expression::parse runs a Parser over the whole text; expression() reads an operand and joins the
 * operators after it, while operand() comes back to expression() for signs, parentheses and
 * arguments. They share one reading position, which moves back only to point an error at the start
 * of a name. A failure is thrown from any depth and becomes the result of parse(), so no
 * half-built tree gets out.
 */
#include "platform/expression/node.h"

#include <algorithm>

namespace {

using Node = ExpressionNode;
using Kind = Node::Kind;

/// Keeps parsing, evaluating and freeing an expression within the stack.
constexpr int deepest = 200;

struct Operator {
    const char* symbol;
    Kind kind;
    int precedence;
};

// Both must fit the table below: comparisons stand at 3, and a sign binds tighter than
// multiplication at 5.
constexpr int comparison_precedence = 3;
constexpr int sign_precedence = 6;
// A symbol stands before those that it begins with.
constexpr Operator operators[] = {
    {"or", Kind::logical_or, 1}, {"and", Kind::logical_and, 2},  {"like", Kind::like, 3},
    {"<>", Kind::unequal, 3},    {"<=", Kind::less_or_equal, 3}, {">=", Kind::greater_or_equal, 3},
    {"=", Kind::equal, 3},       {"<", Kind::less, 3},           {">", Kind::greater, 3},
    {"+", Kind::add, 4},         {"-", Kind::subtract, 4},       {"*", Kind::multiply, 5},
    {"/", Kind::divide, 5},
};

bool is_name_character(QChar character)
{
    return character.isLetterOrNumber() || character == u'_';
}

class Parser {
public:
    Parser(const QString& text, const Expression::Names& names, const Arguments& arguments)
        : m_text(text), m_names(names), m_arguments(arguments)
    {
    }

    /// Throws an ExpressionError.
    Node whole()
    {
        Node root = expression(0);
        peek();
        if (m_position < m_text.size())
            fail("an operator is expected");
        return root;
    }

private:
    [[noreturn]] void fail(const QString& reason) const
    {
        throw ExpressionError{reason, static_cast<int>(m_position) + 1};
    }

    /// The next character that is no blank; null at the end.
    QChar peek()
    {
        while (m_position < m_text.size() && m_text[m_position].isSpace())
            ++m_position;
        return m_position < m_text.size() ? m_text[m_position] : QChar();
    }

    // Reads the symbol if it comes next, in any case of letters. Otherwise only blanks are
    // skipped, so that the caller can try another symbol.
    bool take(const char* symbol)
    {
        peek();
        const QLatin1String wanted(symbol);
        const qsizetype end = m_position + wanted.size();
        // A word must end where a name would: "or" is not taken from "order", nor "not" from
        // "notes".
        const bool cuts_a_name =
            is_name_character(wanted.back()) && end < m_text.size() && is_name_character(m_text[end]);
        if (cuts_a_name || !QStringView(m_text).mid(m_position).startsWith(wanted, Qt::CaseInsensitive))
            return false;
        m_position = end;
        return true;
    }

    void expect(const char* symbol)
    {
        if (!take(symbol))
            fail(QString("\"%1\" is expected").arg(symbol));
    }

    template<class Belongs>
    QString take_while(Belongs belongs)
    {
        const qsizetype start = m_position;
        while (m_position < m_text.size() && belongs(m_text[m_position]))
            ++m_position;
        return m_text.mid(start, m_position - start);
    }

    // Every operand is added here, which keeps the depth right. The nesting count alone would miss
    // a long chain: "1+1+1" grows by one level for each operator without deeper recursion, and the
    // 200th operator fails here.
    void attach(Node& node, Node operand) const
    {
        node.depth = std::max(node.depth, operand.depth + 1);
        if (node.depth > deepest)
            fail("the expression is too long");
        node.operands.push_back(std::move(operand));
    }

    Node around(Kind kind, Node operand) const
    {
        Node node{kind};
        attach(node, std::move(operand));
        return node;
    }

    /// Operands joined by operators that bind tighter than `precedence`.
    Node expression(int precedence)
    {
        // Limits the recursion while reading, before there are nodes whose depth could be checked,
        // as in a long run of opening parentheses.
        if (++m_nesting > deepest)
            fail("the expression is nested too deeply");
        Node left = operand();
        // The right side takes only operators that bind tighter than this one. In "8-3-2" it stops
        // at the second minus, as 4 is not above 4, which gives (8-3)-2; in "2+3*4" it takes the 5
        // of the multiplication, which gives 2+(3*4).
        while (const Operator* next = take_operator(precedence)) {
            left = around(next->kind, std::move(left));
            attach(left, expression(next->precedence));
        }
        --m_nesting;
        return left;
    }

    const Operator* take_operator(int precedence)
    {
        for (const Operator& candidate : operators) {
            if (candidate.precedence > precedence && take(candidate.symbol))
                return &candidate;
        }
        return nullptr;
    }

    Node operand()
    {
        // Reads on through comparisons but stops at "and": "not a = b and c" is (not (a = b)) and
        // c.
        if (take("not"))
            return around(Kind::logical_not, expression(comparison_precedence - 1));
        // No operator exceeds this precedence, so the sign takes a single operand: "-2 * 3" is
        // (-2) * 3.
        if (take("-"))
            return around(Kind::negate, expression(sign_precedence));
        if (take("(")) {
            Node inner = expression(0);
            expect(")");
            return inner;
        }
        if (take(":"))
            return bound_value();
        const QChar first = peek();
        if (first == u'\'' || first == u'"')
            return quoted_text(first);
        if (first.isDigit() || first == u'.')
            return number();
        const qsizetype start = m_position;
        // The end of the text also gets here, since peek() then gives a null character, and shows
        // as an empty name.
        const QString name = take_while(is_name_character).toLower();
        if (name.isEmpty())
            fail("a value is expected");
        return take("(") ? call(name, start) : field(name, start);
    }

    // The value becomes a constant and is not parsed, so quotes or operators in it have no effect
    // on the expression.
    Node bound_value()
    {
        const QString name = take_while(is_name_character);
        const auto found = std::ranges::find(m_arguments, name, &Argument::name);
        if (found == m_arguments.end())
            fail("no value is bound to :" + name);
        return {.constant = found->value};
    }

    // There is no escape character: a text that contains one kind of quote has to stand in the
    // other kind.
    Node quoted_text(QChar quote)
    {
        ++m_position;
        const QString text = take_while([=](QChar character) { return character != quote; });
        if (m_position == m_text.size())
            fail("the text is not closed");
        ++m_position;
        return {.constant = text};
    }

    Node number()
    {
        // Digits and points are gathered in any order; Decimal::parse decides whether they make a
        // number.
        const auto number = Decimal::parse(take_while([](QChar next) { return next.isDigit() || next == u'.'; }));
        if (!number)
            fail("this is no number");
        return {.constant = *number};
    }

    Node field(const QString& name, qsizetype start)
    {
        const int slot = m_names(name);
        if (slot < 0) {
            // The name is already read, so the position goes back to it: for "a + foo" the error
            // is at 5.
            m_position = start;
            fail("there is no column " + name);
        }
        return {.kind = Kind::field, .slot = slot};
    }

    // The opening parenthesis is already taken. The range follows the operand, as in "sum(price
    // for page)"; without one, all rows count.
    Node aggregate(Kind kind)
    {
        // Shared by all parsers, so that two aggregates differ in id even when their texts are the
        // same.
        static std::int64_t last_id = 0;
        Node node = around(kind, expression(0));
        node.aggregate_id = ++last_id;
        if (take("for") && !take("all")) {
            expect("page");
            node.of_page = true;
        }
        expect(")");
        return node;
    }

    Node call(const QString& name, qsizetype start)
    {
        if (name == "sum" || name == "max" || name == "count")
            return aggregate(name == "sum" ? Kind::sum : name == "max" ? Kind::max : Kind::count);
        Node node{name == "if" ? Kind::choose : Kind::call};
        if (!take(")")) {
            do {
                attach(node, expression(0));
            } while (take(","));
            expect(")");
        }
        const auto given = std::ssize(node.operands);
        if (name == "if" && given == 3)
            return node;
        // Needs the slot and not the value of the column, so the field node is replaced by one
        // that carries the slot on.
        if (name == "lookupdisplay" && given == 1 && node.operands[0].kind == Kind::field)
            return {.kind = Kind::displayed, .slot = node.operands[0].slot};
        node.function = find_function(name);
        if (!node.function || given < node.function->fewest_arguments || given > node.function->most_arguments) {
            m_position = start;
            fail(QString("there is no function %1 of %2 values").arg(name).arg(given));
        }
        return node;
    }

    // The parser only refers to its three inputs, which must outlive it; parse() uses it within a
    // single statement.
    const QString& m_text;
    const Expression::Names& m_names;
    const Arguments& m_arguments;
    qsizetype m_position = 0;
    int m_nesting = 0;
};

} // namespace

Result<Expression, ExpressionError> Expression::parse(const QString& text, const Names& names,
                                                      const Arguments& arguments)
{
    try {
        return Expression(std::make_shared<const Node>(Parser(text, names, arguments).whole()));
    } catch (const ExpressionError& error) {
        return error;
    }
}
