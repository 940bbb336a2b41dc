// What a RowSet computes: expressions, filter, sort, search and the texts that are shown.
#include "platform/grid/row_set.h"

#include "platform/report/bands.h"
#include "platform/values/format.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QSet>

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include <algorithm>
#include <stdexcept>

// A slot is a column's index or, beyond the columns, an element's.
class RowSet::RowScope : public Scope {
public:
    RowScope(const RowSet& rows, const Record* record, int row, const PageSpan& page = {})
        : m_rows(rows), m_record(record), m_row(row), m_page(page)
    {
    }
    RowScope(const RowSet& rows, int row, const PageSpan& page = {})
        : RowScope(rows, rows.has_row(row) ? &rows.record(row) : nullptr, row, page)
    {
    }

    Value field(int slot) const override
    {
        const auto column_count = std::ssize(m_rows.m_layout.columns);
        if (slot < column_count) {
            std::vector<QString>& reusable = m_rows.m_read_texts;
            const auto column = static_cast<std::size_t>(slot);
            return m_record ? m_record->value(column, column < reusable.size() ? &reusable[column] : nullptr) : Value();
        }

        std::vector<int>& in_progress = m_rows.m_fields_in_progress;
        if (std::ranges::count(in_progress, slot) > 0) // a field that names itself has no value
            return {};
        in_progress.push_back(slot);
        const auto done = qScopeGuard([&] { in_progress.pop_back(); });
        const Expression* expression = m_rows.compiled(m_rows.m_layout.elements.at(slot - column_count).expression);
        return expression ? expression->evaluate(*this) : Value();
    }

    Value displayed(int slot) const override
    {
        const Layout& layout = m_rows.m_layout;
        const Element* element = slot < std::ssize(layout.columns) ? layout.find(layout.columns[slot].name) : nullptr;
        return element ? m_rows.display_text(*element, field(slot), m_row) : field(slot);
    }

    int row() const override { return m_row; }
    int current_row() const override { return m_page.has_current_row ? m_rows.current_row() : 0; }
    bool is_row_new() const override { return m_record && m_record->is_new(); }
    int page() const override { return m_page.number; }
    int page_count() const override { return m_page.page_count; }

    Value aggregate(std::int64_t id, bool of_page, const Fold& fold) const override
    {
        const PageSpan span = of_page ? m_page : PageSpan{};
        const int last = std::min(span.last_row, m_rows.row_count());
        const std::tuple key(id, span.first_row, last);
        if (const auto known = m_rows.m_aggregates.find(key); known != m_rows.m_aggregates.end())
            return known->second;
        Value total;
        for (int row = span.first_row; row <= last; ++row)
            fold(total, RowScope(m_rows, row, m_page));
        return m_rows.m_aggregates[key] = total;
    }

private:
    const RowSet& m_rows;
    const Record* m_record;
    int m_row;
    PageSpan m_page;
};

int RowSet::slot_of(const QString& name) const
{
    if (const int column = m_layout.column_index(name); column >= 0)
        return column;
    const Element* element = m_layout.find(name);
    if (!element || element->kind != Element::Kind::computed)
        return -1;
    return static_cast<int>(std::ssize(m_layout.columns) + (element - m_layout.elements.data()));
}

Result<Expression, ExpressionError> RowSet::parse(const QString& text, const Arguments& arguments) const
{
    return Expression::parse(
        text, [this](const QString& name) { return slot_of(name); }, arguments);
}

const Expression* RowSet::compiled(const QString& text) const
{
    const auto [entry, is_new] = m_expressions.try_emplace(text);
    if (is_new) {
        if (const auto parsed = parse(text))
            entry->second = *parsed;
        else
            qWarning("%s: %s at %d of %s", qPrintable(m_layout_name), qPrintable(parsed.error().reason),
                     parsed.error().position, qPrintable(text));
    }
    return entry->second ? &*entry->second : nullptr;
}

Value RowSet::value(int row, const QString& name) const
{
    if (!m_has_layout)
        return {};
    const int slot = slot_of(name);
    return RowScope(*this, row).field(slot >= 0 ? slot : column_index(name));
}

Value RowSet::evaluate(const QString& expression, int row, const PageSpan& page) const
{
    const Expression* parsed = compiled(expression);
    return parsed ? parsed->evaluate(RowScope(*this, row, page)) : Value();
}

Value RowSet::value_of(const Element& element, int row, const PageSpan& page) const
{
    if (!element.expression.isEmpty())
        return evaluate(element.expression, row, page);
    if (element.kind != Element::Kind::field)
        return element.text;
    const int column = m_layout.column_index(element.name);
    return column >= 0 && has_row(row) ? record(row).value(column) : Value();
}

std::vector<Choice> RowSet::choices(const Element& element) const
{
    const auto child = m_children.find(element.name);
    if (child == m_children.end())
        return element.edit.choices;
    const RowSet& rows = *child->second;
    std::vector<Choice> choices;
    for (int row = 1; row <= rows.row_count(); ++row)
        choices.push_back({rows.text(row, element.edit.list_text), rows.value(row, element.edit.list_value)});
    return choices;
}

namespace {

constexpr QChar widest_character(0x6C49); // a Chinese character, as wide as any that a cashier types

/// Measures the texts of one fitting column, most often without shaping them: a text no longer than the characters
/// that surely fit is known to fit, and otherwise its characters, each as wide as it is alone, tell how wide it is
/// (shaping our fonts' Chinese, letters and figures adds nothing to them), so that only a text wider than the widest
/// so far is shaped.
class ColumnMeasure {
public:
    explicit ColumnMeasure(const Element& element) : m_element(element), m_font(font_facts(element)) {}

    /// The width that `text` needs, or 0 where it needs no more than `width`.
    int beyond(const QString& text, int width) const
    {
        if (m_font.bare + double(text.size()) * m_font.character <= width)
            return 0;
        if (estimate(text) <= width)
            return 0;
        const int needed = width_to_hold(m_element, text);
        return needed > width ? needed : 0;
    }

    /// At least the width that a number's text needs, by the same text with each figure the widest.
    double estimate_as_figures(const QString& text) const
    {
        double width = m_font.bare;
        for (const QChar character : text)
            width += character.isDigit() ? m_font.widest_figure : advance(character);
        return width;
    }

private:
    double estimate(const QString& text) const
    {
        double width = m_font.bare;
        for (const QChar character : text)
            width += advance(character);
        return width;
    }

    /// What the measures of one type share, kept for the program's life: its types are few.
    struct FontFacts {
        explicit FontFacts(const Element& element)
            : metrics(font_of(element, 1)), bare(width_to_hold(element, {})),
              character(metrics.horizontalAdvance(widest_character) * 1.25)
        {
            for (const QChar figure : QStringView(u"0123456789"))
                widest_figure = std::max(widest_figure, advance(figure));
        }

        double advance(QChar character)
        {
            const auto known = advances.constFind(character.unicode());
            return known != advances.cend() ? *known
                                            : advances[character.unicode()] = metrics.horizontalAdvance(character);
        }

        QFontMetricsF metrics;
        double bare;
        double character;
        double widest_figure = 0;
        QHash<char16_t, double> advances;
    };

    using KnownFacts = std::map<std::tuple<int, bool, int, QString>, std::unique_ptr<FontFacts>>;

    static KnownFacts& known_facts()
    {
        static KnownFacts known;
        return known;
    }

    static FontFacts& font_facts(const Element& element)
    {
        // The application's font may change, and with it every measure.
        const auto key =
            std::tuple(element.points, element.is_bold, width_to_hold(element, {}), QGuiApplication::font().key());
        std::unique_ptr<FontFacts>& facts = known_facts()[key];
        if (!facts) {
            // Fonts go with the application.
            if (known_facts().size() == 1)
                qAddPostRoutine([] { known_facts().clear(); });
            facts = std::make_unique<FontFacts>(element);
        }
        return *facts;
    }

    double advance(QChar character) const { return m_font.advance(character); }

    const Element& m_element;
    FontFacts& m_font;
};

/// Numbers of one sign, as many whole figures and as many places show in texts of one length at most, whatever their
/// figures, so that a column need format only the numbers of the shapes that may not fit.
class NumberShapes {
public:
    NumberShapes(const ColumnMeasure& measure, std::function<QString(const Value&)> shown)
        : m_measure(measure), m_shown(std::move(shown))
    {
    }

    /// Whether every number of the shape of `number` fits within `width`; false where that is not known.
    bool fit_within(const Decimal& number, int width)
    {
        const int whole = number.whole_digits();
        const int places = number.scale();
        constexpr int most_figures = 18; // that a 64-bit coefficient holds
        if (whole + places > most_figures)
            return false;
        const int key = (number.is_negative() ? 1 : 0) + 2 * (whole + 100 * places);
        auto known = m_shapes.find(key);
        if (known == m_shapes.end()) {
            // Nines throughout: no trailing zero dropped, every separator, and the carry of a rounding format.
            std::int64_t nines = 0;
            for (int figure = 0; figure < whole + places; ++figure)
                nines = nines * 10 + 9;
            const Decimal longest = Decimal::scaled(number.is_negative() ? -nines : nines, places);
            known = m_shapes.emplace(key, m_measure.estimate_as_figures(m_shown(Value(longest)))).first;
        }
        return known->second <= width;
    }

private:
    const ColumnMeasure& m_measure;
    std::function<QString(const Value&)> m_shown;
    std::unordered_map<int, double> m_shapes; ///< the widest that a shape may need
};

} // namespace

const Element* RowSet::fitted_element(const Layout::Fitting& fitting) const
{
    // Without a graphical application, as on a workstation that only writes, nothing is drawn and no text measured.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    const Element* element = m_layout.find(fitting.column);
    const bool shows_values =
        element && (element->kind == Element::Kind::computed ||
                    (element->kind == Element::Kind::field && m_layout.column_index(element->name) >= 0));
    return shows_values ? element : nullptr;
}

QString RowSet::fitted_text(const Element& element, int row) const
{
    return display_text(element, value_of(element, row), row);
}

std::vector<const Element*> RowSet::totals_under(const Element& column) const
{
    std::vector<const Element*> totals;
    for (const Element& element : m_layout.elements) {
        if ((element.band == Band::summary || element.band == Band::footer) && element.visible &&
            (element.kind == Element::Kind::computed || element.kind == Element::Kind::field) &&
            element.area.x() == column.area.x() && element.area.width() == column.area.width())
            totals.push_back(&element);
    }
    return totals;
}

int RowSet::widest_of(const Layout::Fitting& fitting, const Element& element) const
{
    const ColumnMeasure measure(element);
    int widest = element.area.width() - fitting.added;
    const auto fit = [&](const QString& text) { widest = std::max(widest, measure.beyond(text, widest)); };
    if (element.kind == Element::Kind::field) {
        // Also the rows that the filter hides, so that a column keeps its width while the cashier narrows the list.
        const auto index = static_cast<std::size_t>(m_layout.column_index(element.name));
        const bool is_plain =
            element.edit.kind == EditStyle::Kind::text && element.format.isEmpty() && element.edit.mask.isEmpty();
        NumberShapes shapes(measure, [&](const Value& value) { return display_text(element, value, 0); });
        QString reusable; // so that reading a stored text takes no new memory
        for (const auto& record : m_store->records) {
            const Value value = record->value(index, &reusable);
            if (const QString* text = value.if_text(); text && is_plain)
                fit(*text);
            else if (value.kind() != Value::Kind::number || element.edit.kind != EditStyle::Kind::text ||
                     !shapes.fit_within(value.number(), widest))
                fit(display_text(element, value, 0));
        }
    } else {
        for (int row = 1; row <= row_count(); ++row)
            fit(fitted_text(element, row));
    }
    // A column's totals stand in it too, in their own type.
    m_aggregates.clear();
    for (const Element* total : totals_under(element))
        widest = std::max(widest, ColumnMeasure(*total).beyond(fitted_text(*total, row_count()), widest));
    return widest;
}

void RowSet::fit_to(Layout::Fitting& fitting, const Element& element, int widest)
{
    // Never narrower than its designed width, nor than its heading.
    int narrowest = element.area.width() - fitting.added;
    for (const Element& heading : m_layout.elements) {
        if (heading.band == Band::header && heading.kind == Element::Kind::text && heading.visible &&
            heading.area.x() == element.area.x() && heading.area.width() == element.area.width())
            narrowest = std::max(narrowest, width_to_hold(heading, heading.text));
    }
    int wanted = std::max(widest, narrowest);
    // Never wider than the longest value that the column stores; a drop-down shows other texts than it stores.
    if (element.kind == Element::Kind::field && element.edit.kind == EditStyle::Kind::text) {
        const ColumnType& type = m_layout.columns[static_cast<std::size_t>(m_layout.column_index(element.name))].type;
        if (type.kind == Value::Kind::text && type.width > 0)
            wanted =
                std::min(wanted, std::max(width_to_hold(element, QString(type.width, widest_character)), narrowest));
    }
    const int by = wanted - element.area.width();
    if (by == 0)
        return;
    fitting.added += by;
    change_definition().widen(fitting.column, by);
    widened(by);
}

void RowSet::fit_columns()
{
    for (Layout::Fitting& fitting : m_layout.fitting) {
        if (const Element* element = fitted_element(fitting))
            fit_to(fitting, *element, widest_of(fitting, *element));
    }
}

std::vector<int> RowSet::widths_beyond_columns(int row, const QString& changed) const
{
    std::vector<int> widths;
    bool cleared = false;
    for (const Layout::Fitting& fitting : m_layout.fitting) {
        // Only the changed column's text and computed texts can be other than before.
        const Element* element = fitted_element(fitting);
        int width = 0;
        if (element &&
            (element->kind == Element::Kind::computed || element->name.compare(changed, Qt::CaseInsensitive) == 0)) {
            if (!std::exchange(cleared, true))
                m_aggregates.clear(); // of the values before a change, or after it
            const int column_width = element->area.width() - 1;
            width = ColumnMeasure(*element).beyond(fitted_text(*element, row), column_width);
            for (const Element* total : totals_under(*element))
                width = std::max(width, ColumnMeasure(*total).beyond(fitted_text(*total, row_count()), column_width));
        }
        widths.push_back(width);
    }
    return widths;
}

void RowSet::fit_columns_to_row(int row, const QString& changed, const std::vector<int>& before)
{
    const std::vector<int> after = widths_beyond_columns(row, changed);
    for (std::size_t index = 0; index < m_layout.fitting.size() && index < before.size(); ++index) {
        Layout::Fitting& fitting = m_layout.fitting[index];
        const Element* element = fitted_element(fitting);
        if (!element)
            continue;
        if (after[index] > element->area.width())
            fit_to(fitting, *element, after[index]);
        else if (before[index] > 0 && after[index] < before[index]) // it held the widest value, which may be gone
            fit_to(fitting, *element, widest_of(fitting, *element));
    }
}

QString RowSet::display_text(const Element& element, const Value& value, int row) const
{
    const EditStyle& edit = element.edit;
    if (edit.kind != EditStyle::Kind::drop_down || value.is_null())
        return format_value(value, element.format.isEmpty() ? edit.mask : element.format);

    const auto unlisted = [&] {
        return edit.unlisted_column.isEmpty() || !has_row(row) ? value.text() : text(row, edit.unlisted_column);
    };
    const auto child = m_children.find(element.name);
    if (child == m_children.end()) {
        const auto found = std::ranges::find(edit.choices, value, &Choice::value);
        return found == edit.choices.end() ? unlisted() : found->text;
    }
    QHash<QString, QString>& texts = child->second->m_texts_by_value[element.name];
    if (texts.isEmpty()) {
        for (const Choice& choice : choices(element))
            texts.insert(choice.value.text(), choice.text);
    }
    const auto found = texts.constFind(value.text());
    return found == texts.cend() ? unlisted() : *found;
}

bool RowSet::set_filter(const QString& condition, const Arguments& arguments)
{
    std::optional<Expression> filter;
    if (!condition.trimmed().isEmpty()) {
        const auto parsed = parse(condition, arguments);
        if (!parsed)
            return false;
        filter = *parsed;
    }
    accept_text();
    m_filter = std::move(filter);
    apply_filter();
    const int row_before = std::exchange(m_current_row, 0);
    announce(Change::all_rows);
    move_current_row(m_current_row, m_current_row != row_before);
    return m_has_layout;
}

void RowSet::apply_filter()
{
    std::vector<Record*> shown;
    shown.reserve(m_store->records.size());
    int row = 0;
    for (const auto& record : m_store->records) {
        if (!m_filter || m_filter->is_true(RowScope(*this, record.get(), ++row)))
            shown.push_back(record.get());
    }
    m_store->shown = std::move(shown);
}

std::optional<std::vector<RowSet::SortKey>> RowSet::parse_sort(const QString& keys) const
{
    std::vector<SortKey> parsed;
    for (const QString& key : keys.simplified().split(',', Qt::SkipEmptyParts)) {
        const QStringList words = key.toLower().split(' ', Qt::SkipEmptyParts);
        const QString direction = words.value(1, "a");
        const int slot = slot_of(words.value(0));
        if (slot < 0 || words.size() > 2 || !QStringList{"a", "asc", "d", "desc"}.contains(direction))
            return std::nullopt;
        parsed.push_back({slot, direction.startsWith('d')});
    }
    return parsed;
}

bool RowSet::set_sort(const QString& keys)
{
    auto parsed = parse_sort(keys);
    if (!parsed || !m_has_layout)
        return false;
    accept_text();
    m_sort = std::move(*parsed);
    apply_sort();
    announce(Change::all_rows);
    return true;
}

void RowSet::apply_sort()
{
    if (m_sort.empty())
        return;
    auto& records = m_store->records;
    const std::size_t key_count = m_sort.size();
    std::vector<Value> keys;
    keys.reserve(records.size() * key_count);
    std::vector<std::size_t> order;
    for (const auto& record : records) {
        order.push_back(order.size());
        const RowScope scope(*this, record.get(), static_cast<int>(order.size()));
        for (const SortKey& key : m_sort)
            keys.push_back(scope.field(key.slot));
    }
    std::ranges::stable_sort(order, [&](std::size_t left, std::size_t right) {
        for (std::size_t key = 0; key < key_count; ++key) {
            const auto comparison = keys[left * key_count + key] <=> keys[right * key_count + key];
            if (std::is_neq(comparison))
                return std::is_lt(comparison) != m_sort[key].descending;
        }
        return false;
    });

    // The shown rows are a subsequence of all rows, so one pass finds which they are.
    std::vector<bool> is_shown(records.size());
    auto next_shown = m_store->shown.begin();
    for (std::size_t index = 0; index < records.size() && next_shown != m_store->shown.end(); ++index) {
        is_shown[index] = records[index].get() == *next_shown;
        next_shown += is_shown[index] ? 1 : 0;
    }
    std::vector<std::unique_ptr<Record>> sorted;
    m_store->shown.clear();
    for (const std::size_t index : order) {
        if (is_shown[index])
            m_store->shown.push_back(records[index].get());
        sorted.push_back(std::move(records[index]));
    }
    records = std::move(sorted);
}

int RowSet::find_row(const QString& condition, const Arguments& arguments, int first, int last) const
{
    const auto parsed = parse(condition, arguments);
    if (!parsed)
        return -1;
    const int lowest = std::max(std::min(first, last), 1);
    const int highest = std::min(std::max(first, last), row_count());
    for (int offset = 0; offset <= highest - lowest; ++offset) {
        const int row = first <= last ? lowest + offset : highest - offset;
        if (parsed->is_true(RowScope(*this, row)))
            return row;
    }
    return 0;
}
