/*
 * Defines the tree that the parser builds and an Expression holds, each node owning its operands
 * by value.
 */
#pragma once

#include "platform/expression/expression.h"

/// One operation of a parsed expression.
struct ExpressionNode {
    enum class Kind {
        constant,
        field,
        displayed,
        call,
        choose,
        sum,
        max,
        count,
        negate,
        logical_not,
        logical_and,
        logical_or,
        add,
        subtract,
        multiply,
        divide,
        equal,
        unequal,
        less,
        less_or_equal,
        greater,
        greater_or_equal,
        like,
    };
    static constexpr int most_call_arguments = 3;

    // Stands first because the parser writes Node{kind}.
    Kind kind = Kind::constant;
    std::vector<ExpressionNode> operands;
    Value constant;
    int slot = 0;
    const ExpressionFunction* function = nullptr;
    // Counted from 1 across all parsed expressions; 0 for other kinds.
    std::int64_t aggregate_id = 0;
    bool of_page = false;
    // 1 without operands, otherwise one more than the deepest operand.
    int depth = 1;
};

/// A built-in or registered function, by its name in lower case.
const ExpressionFunction* find_function(const QString& name);
