#pragma once

#include "platform/values/result.h"
#include "platform/values/value.h"

#include <functional>
#include <memory>
#include <span>

struct ExpressionNode;

/// Why a text is no expression.
struct ExpressionError {
    QString reason;
    int position = 0; ///< counted from 1
};

/// The row for which an expression is evaluated.
class Scope {
public:
    virtual ~Scope() = default;

    /// The value of the column or computed field that was given `slot` when the expression was parsed.
    virtual Value field(int slot) const = 0;
    /// The same as a drop-down shows it.
    virtual Value displayed(int slot) const = 0;
    virtual int row() const = 0;
    virtual int current_row() const = 0;
    virtual bool is_row_new() const = 0;
    virtual int page() const = 0;
    virtual int page_count() const = 0;

    using Fold = std::function<void(Value& total, const Scope& row)>;
    /// Folds all rows, or those of the page, into one value. `id` names the aggregate, to remember its result by.
    virtual Value aggregate(std::int64_t id, bool of_page, const Fold& fold) const = 0;
};

/// A computed field, filter, search or per-row attribute, parsed once.
///
/// It knows exact arithmetic, comparisons, `like`, `and`, `or`, `not`, `if`, the aggregates `sum`, `max` and
/// `count` "for all" or "for page", and functions by name. Names ignore case. `:name` stands for a bound value,
/// which is how typed text gets in. Arithmetic with null is null, and a comparison with null is false.
class Expression {
public:
    /// The slot of a column or computed field, by its name in lower case; -1 when there is none.
    using Names = std::function<int(const QString& name)>;

    static Result<Expression, ExpressionError> parse(const QString& text, const Names& names,
                                                     const Arguments& arguments = {});

    /// Null where it cannot be computed, as after a division by zero.
    Value evaluate(const Scope& scope) const;
    bool is_true(const Scope& scope) const;

private:
    explicit Expression(std::shared_ptr<const ExpressionNode> root) : m_root(std::move(root)) {}

    std::shared_ptr<const ExpressionNode> m_root;
};

struct ExpressionFunction {
    int fewest_arguments = 0;
    int most_arguments = 0; ///< three at the most
    std::function<Value(std::span<const Value> arguments, const Scope& scope)> call;
};

/// Makes a function of the program callable by name in expressions.
void register_function(const QString& name, ExpressionFunction function);
