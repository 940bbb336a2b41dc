/*
 * Holds the table of functions that expressions can call by name. The parser asks find_function
 * for an entry, checks the number of arguments against its bounds and keeps a pointer to it in the
 * call node. Lookup compares names exactly, so the table and its callers both use lower case.
 */
#include "platform/expression/node.h"
#include "platform/values/format.h"

#include <algorithm>
#include <map>

namespace {

using Values = std::span<const Value>;

Value left(Values values, const Scope& /*scope*/)
{
    if (values[0].is_null() || values[1].is_null())
        return {};
    // QString::left gives the whole text for a negative count, so -1 is raised to 0 and yields an
    // empty text.
    return values[0].text().left(std::max<std::int64_t>(values[1].integer(), 0));
}

Value trim(Values values, const Scope& /*scope*/)
{
    return values[0].is_null() ? Value() : Value(values[0].text().trimmed());
}

Value string(Values values, const Scope& /*scope*/)
{
    if (values[0].is_null())
        return {};
    return values.size() > 1 ? format_value(values[0], values[1].text()) : values[0].text();
}

/// Half away from zero, to a number of places that is cut to what a decimal can hold.
Value round(Values values, const Scope& /*scope*/)
{
    if (values[0].is_null() || values[1].is_null())
        return {};
    // Clamped while still 64 bits wide, so that a huge number of places cannot wrap on its way to
    // int: 20 becomes 18, and -1 becomes 0.
    return values[0].number().rounded(static_cast<int>(std::clamp<std::int64_t>(values[1].integer(), 0, 18)));
}

Value rgb(Values values, const Scope& /*scope*/)
{
    // The first value takes the lowest byte: 255, 128, 0 gives 255 + 32768 = 33023.
    return values[0].number() + values[1].number() * 256 + values[2].number() * 65536;
}

std::map<QString, ExpressionFunction>& functions()
{
    // Parsed nodes point into this map, whose entries keep their address when others are added.
    // Registering a known name replaces its entry in place, also for expressions parsed before.
    static std::map<QString, ExpressionFunction> known{
        {"getrow", {0, 0, [](Values, const Scope& scope) { return Value(scope.row()); }}},
        {"currentrow", {0, 0, [](Values, const Scope& scope) { return Value(scope.current_row()); }}},
        {"isrownew", {0, 0, [](Values, const Scope& scope) { return Value(scope.is_row_new()); }}},
        {"page", {0, 0, [](Values, const Scope& scope) { return Value(scope.page()); }}},
        {"pagecount", {0, 0, [](Values, const Scope& scope) { return Value(scope.page_count()); }}},
        {"today", {0, 0, [](Values, const Scope&) { return Value(DateTime::now()); }}},
        {"isnull", {1, 1, [](Values values, const Scope&) { return Value(values[0].is_null()); }}},
        {"left", {2, 2, left}},
        {"trim", {1, 1, trim}},
        {"string", {1, 2, string}},
        {"round", {2, 2, round}},
        {"rgb", {3, 3, rgb}},
    };
    return known;
}

} // namespace

void register_function(const QString& name, ExpressionFunction function)
{
    function.most_arguments = std::min(function.most_arguments, ExpressionNode::most_call_arguments);
    functions()[name.toLower()] = std::move(function);
}

const ExpressionFunction* find_function(const QString& name)
{
    const auto found = functions().find(name);
    return found == functions().end() ? nullptr : &found->second;
}
