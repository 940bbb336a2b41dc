/*
 * Computes the value or the truth of an expression tree for one scope. value_of() and holds() walk
 * the nodes and call each other: the first hands comparisons and logic to the second, which asks
 * back for the value of other nodes. Nulls travel upwards through calculations, and overflow or
 * domain errors thrown on the way end the whole evaluation in or_nothing().
 */
#include "platform/expression/node.h"

#include <array>
#include <stdexcept>

namespace {

using Node = ExpressionNode;
using Kind = Node::Kind;

Value value_of(const Node& node, const Scope& scope);

/// `%` matches any text and `_` any one character.
bool is_like(QStringView text, QStringView pattern)
{
    qsizetype in_text = 0;
    qsizetype in_pattern = 0;
    qsizetype last_wildcard = -1;
    qsizetype text_at_wildcard = 0;
    while (in_text < text.size()) {
        const bool more = in_pattern < pattern.size();
        // Tested before equal characters, since the text may itself contain a `%`.
        if (more && pattern[in_pattern] == u'%') {
            last_wildcard = in_pattern++;
            text_at_wildcard = in_text;
        } else if (more && (pattern[in_pattern] == u'_' || pattern[in_pattern] == text[in_text])) {
            ++in_pattern;
            ++in_text;
        } else if (last_wildcard >= 0) {
            // On a mismatch the last `%` swallows one more character and matching resumes behind
            // it. For `abcbd` and `a%bd`, the first b leads to c against d; the `%` then takes b
            // and c, and `bd` fits.
            in_pattern = last_wildcard + 1;
            in_text = ++text_at_wildcard;
        } else {
            return false;
        }
    }
    // What is left of the pattern may match an empty text, so it must consist of `%` alone.
    return pattern.mid(in_pattern).count(u'%') == pattern.size() - in_pattern;
}

bool compare(Kind kind, Value left, Value right)
{
    if (kind == Kind::like)
        return !left.is_null() && !right.is_null() && is_like(left.text(), right.text());
    if (left.kind() != right.kind()) { // a text beside a number or a time is read as one
        const ColumnType type{std::max(left.kind(), right.kind())};
        left = type.convert(left);
        right = type.convert(right);
    }
    // A null makes every comparison false, `unequal` included. Its negation is therefore true,
    // where SQL would answer null.
    if (left.is_null() || right.is_null())
        return false;
    switch (kind) {
    case Kind::equal:
        return left == right;
    case Kind::unequal:
        return left != right;
    case Kind::less:
        return left < right;
    case Kind::less_or_equal:
        return left <= right;
    case Kind::greater:
        return left > right;
    default:
        return left >= right;
    }
}

Value calculate(Kind kind, const Value& left, const Value& right)
{
    if (left.is_null() || right.is_null())
        return {};
    switch (kind) {
    case Kind::add:
        if (left.kind() == Value::Kind::text || right.kind() == Value::Kind::text)
            return left.text() + right.text();
        return left.number() + right.number();
    case Kind::subtract:
        return left.number() - right.number();
    case Kind::multiply:
        return left.number() * right.number();
    default:
        return left.number() / right.number();
    }
}

bool holds(const Node& node, const Scope& scope)
{
    const auto& operands = node.operands;
    // Relies on the order of Kind: whatever stands at `equal` or behind it is treated as a
    // comparison with two operands.
    if (node.kind >= Kind::equal)
        return compare(node.kind, value_of(operands[0], scope), value_of(operands[1], scope));
    switch (node.kind) {
    case Kind::logical_not:
        return !holds(operands[0], scope);
    case Kind::logical_and:
        return holds(operands[0], scope) && holds(operands[1], scope);
    case Kind::logical_or:
        return holds(operands[0], scope) || holds(operands[1], scope);
    default:
        // A new kind needs a case here or in value_of(); without one the two defaults would call
        // each other endlessly.
        return !value_of(node, scope).number().is_zero();
    }
}

Value aggregate(const Node& node, const Scope& scope)
{
    // Null values are skipped, so 3, null and 5 give the sum 8, the count 2 and the maximum 5.
    const Value total = scope.aggregate(node.aggregate_id, node.of_page, [&](Value& so_far, const Scope& row) {
        const Value value = value_of(node.operands[0], row);
        if (value.is_null())
            return;
        if (node.kind == Kind::max)
            so_far = std::max(so_far, value);
        else
            so_far = so_far.number() + (node.kind == Kind::sum ? value.number() : 1);
    });
    // Without values, a sum or count is 0 and a maximum stays null.
    return total.is_null() && node.kind != Kind::max ? Value(0) : total;
}

Value call(const Node& node, const Scope& scope)
{
    std::array<Value, Node::most_call_arguments> arguments;
    for (std::size_t index = 0; index < node.operands.size(); ++index)
        arguments.at(index) = value_of(node.operands[index], scope);
    return node.function->call(std::span(arguments).first(node.operands.size()), scope);
}

Value value_of(const Node& node, const Scope& scope)
{
    const auto& operands = node.operands;
    switch (node.kind) {
    case Kind::constant:
        return node.constant;
    case Kind::field:
        return scope.field(node.slot);
    case Kind::displayed:
        return scope.displayed(node.slot);
    case Kind::call:
        return call(node, scope);
    case Kind::choose:
        // The branch not chosen is never evaluated, so a condition can keep a division by zero
        // from happening.
        return value_of(operands[holds(operands[0], scope) ? 1 : 2], scope);
    case Kind::sum:
    case Kind::max:
    case Kind::count:
        return aggregate(node, scope);
    case Kind::negate:
        // Subtracting from 0 lets calculate() keep a null as null.
        return calculate(Kind::subtract, 0, value_of(operands[0], scope));
    case Kind::add:
    case Kind::subtract:
    case Kind::multiply:
    case Kind::divide:
        return calculate(node.kind, value_of(operands[0], scope), value_of(operands[1], scope));
    default:
        return holds(node, scope);
    }
}

template<class Compute>
auto or_nothing(Compute compute) -> decltype(compute())
{
    // The empty result is a null value for evaluate() and false for is_true(). An error inside a
    // negation thus makes the whole condition false, not true.
    try {
        return compute();
    } catch (const std::overflow_error&) {
        return {};
    } catch (const std::domain_error&) {
        return {};
    }
}

} // namespace

Value Expression::evaluate(const Scope& scope) const
{
    return or_nothing([&] { return value_of(*m_root, scope); });
}

bool Expression::is_true(const Scope& scope) const
{
    return or_nothing([&] { return holds(*m_root, scope); });
}
