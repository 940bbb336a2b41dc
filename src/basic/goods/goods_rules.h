#pragma once

#include "platform/database/connection.h"

class RowSet;

// The rules that keep goods, stock and the make-up of dishes in step.

/// What keeps a goods item from being deleted.
enum class GoodsUse {
    none,
    in_stock,
    in_dish,
    unreadable, ///< the database could not say
};

GoodsUse use_of_goods(Connection& connection, const QString& code);

/// Writes the goods under `parent_code`, makes that a category, and commits; or changes nothing.
Outcome save_goods(Connection& connection, RowSet& goods, const QString& parent_code);

/// A goods item as a dish needs it.
struct Ingredient {
    QString code;
    Value name;
    Value unit;
    bool is_category = false;
};

/// A code that the catalogue lacks is answered without name and unit; nothing when the read fails.
std::optional<Ingredient> read_ingredient(Connection& connection, const QString& code);

/// How a clean-up ended, and at which goods item when it failed there.
struct CleanUp {
    Outcome outcome;
    QString code;
};

/// Takes the goods that have become categories out of all dishes, and commits; or changes nothing.
CleanUp remove_categories_from_dishes(Connection& connection);
