/*
 * Turns Qt's signals and mouse events into the `Event` members that windows add handlers to,
 * shifting Qt's indexes from 0 to positions from 1. Text fields take the longest path:
 * `editingFinished` leads to `finish_typed_text`, which either raises `modified` or leaves a
 * `PendingFinish` on the field that calls it again once the focus has moved on. The line's own
 * modified flag is the state both share, and it decides whether there is anything to report.
 * `LineEdit` also filters typing through one validator and holds back the click that brought the
 * focus.
 */
#include "platform/ui/controls.h"

#include "platform/ui/look.h"
#include "platform/values/gbk.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QUrl>
#include <QValidator>

namespace {

// Gives the place before the first entry that sorts after `item`, so equal entries keep the order
// in which they were added. With b and the entries a and d, the scan passes a, stops at d and
// gives 1. An empty list gives 0, and an item that sorts before none gives `count`. The entries
// must already be in GBK order.
template<class TextAt>
int sorted_index(const QString& item, int count, TextAt text_at)
{
    int index = 0;
    while (index < count && !gbk_less(item, text_at(index)))
        ++index;
    return index;
}

constexpr const char* cancelling_property = "velmora_cancelling";

// Null, which is what `focusWidget()` gives when nothing has the focus, counts as not cancelling.
bool is_cancelling(const QWidget* widget)
{
    return widget && widget->property(cancelling_property).toBool();
}

bool holds(const QWidget& field, const QWidget* widget)
{
    return widget == &field || field.isAncestorOf(widget);
}

/// A field's finish that waits while a cancelling button has the focus, and while the focus comes back into the
/// field from there, since leaving the field again finishes nothing that was not typed anew. It belongs to the field.
class PendingFinish : public QObject {
public:
    PendingFinish(QWidget& field, QLineEdit& text, const Event<>& modified, QWidget& button)
        : QObject(&field), m_field(field), m_text(text), m_modified(modified), m_button(&button)
    {
        // A second wait on the same field replaces the first; otherwise both would try to finish
        // the same text.
        for (QObject* earlier : field.findChildren<QObject*>(name, Qt::FindDirectChildrenOnly))
            delete earlier;
        setObjectName(name);
        button.installEventFilter(this);
        field.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusOut || (watched != m_button && watched != &m_field))
            return false;
        // A box that borrows the focus, or another window, leaves the question open; a closed window never ends it.
        const QWidget* next = QApplication::focusWidget();
        if (!next || next->window() != m_field.window() || holds(m_field, next))
            return false;
        // The button may have been destroyed during the wait, and then the pointer reads null.
        if (m_button)
            m_button->removeEventFilter(this);
        m_field.removeEventFilter(this);
        // The name goes before the text is finished: if the focus has passed to another cancelling
        // button, that call makes a new `PendingFinish`, which deletes any child it finds under
        // this name, and this object is still running.
        setObjectName({});
        deleteLater();
        finish_typed_text(m_field, m_text, m_modified);
        return false;
    }

private:
    static constexpr const char* name = "velmora_pending_finish"; // a field waits for one button at most

    QWidget& m_field;
    QLineEdit& m_text;
    const Event<>& m_modified;
    QPointer<QWidget> m_button;
};

/// Raises `modified` when the operator finishes a text that he has changed in `field`.
void report_finished_text(QWidget& field, QLineEdit& text, const Event<>& modified)
{
    QObject::connect(&text, &QLineEdit::editingFinished, &field,
                     [&field, &text, &modified] { finish_typed_text(field, text, modified); });
}

void click_on_release(QWidget* widget, Control& control, const Event<>& clicked)
{
    // The widget receives the release even when the pointer was dragged off it after the press, so
    // a release outside is no click.
    control.lbuttonup += [widget, &clicked](Mouse mouse) {
        if (widget->rect().contains(mouse.position))
            clicked();
    };
}

} // namespace

/// What a LineEdit lets the operator type: it may force the case, and may keep the text within the field.
class LineEdit::TypingRules : public QValidator {
public:
    explicit TypingRules(LineEdit* edit) : QValidator(edit), m_edit(edit), m_accepted_size(edit->text().size())
    {
        // Follows changes made by code as well as typing, so that the next validation compares
        // with the text that really stands in the edit.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_accepted_size = text.size(); });
    }

    Case letter_case = Case::any;
    bool stops_at_edge = false;

    State validate(QString& text, int& /*caret*/) const override
    {
        // The case is changed first, because the width must be measured on the letters that will
        // be shown.
        if (letter_case != Case::any)
            text = letter_case == Case::lower ? text.toLower() : text.toUpper();
        // Only what makes the text longer is refused, so that a text that code made too wide can still be shortened.
        // An edit without room for any text is only there to take keys, and keeps them all.
        if (stops_at_edge && text.size() > m_accepted_size) {
            const int width = room();
            if (width > 0 && shown_width(text) > width)
                return Invalid;
        }
        // Never `Intermediate`, since QLineEdit holds back `editingFinished` while its text is not
        // acceptable.
        return Acceptable;
    }

private:
    int shown_width(const QString& text) const
    {
        const bool hidden = m_edit->echoMode() == Password || m_edit->echoMode() == PasswordEchoOnEdit;
        // Hidden text is measured as a row of bullets, one for each character, since the typed
        // letters have other widths.
        const QChar bullet(m_edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, m_edit));
        return m_edit->fontMetrics().horizontalAdvance(hidden ? QString(text.size(), bullet) : text);
    }

    /// The width that QLineEdit draws text in: its contents, less the text margins and its own two pixels a side.
    int room() const
    {
        constexpr int own_margin = 2;
        QStyleOptionFrame option;
        option.initFrom(m_edit);
        // `initFrom` leaves the line width unset, and the style needs it to place the contents.
        // With contents 100 wide and text margins of 3 a side, the room is 100 - 6 - 4 = 90.
        option.lineWidth = m_edit->hasFrame() ? m_edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QRect contents = m_edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, m_edit);
        return contents.marginsRemoved(m_edit->textMargins()).width() - 2 * own_margin;
    }

    LineEdit* m_edit;
    qsizetype m_accepted_size; ///< of the text before the change being validated
};

void mark_cancelling(QAbstractButton& button)
{
    button.setProperty(cancelling_property, true);
}

void finish_typed_text(QWidget& field, QLineEdit& text, const Event<>& modified)
{
    // The flag is set by the operator's edits and cleared when code sets the text. A field that is
    // no longer visible reports nothing.
    if (!text.isModified() || !field.isVisible())
        return;
    if (QWidget* next = QApplication::focusWidget(); !holds(field, next) && is_cancelling(next)) {
        // The modified flag stays set here, so that the later call from `PendingFinish` gets past
        // the first check.
        new PendingFinish(field, text, modified, *next);
        return;
    }
    // Cleared before the handlers run: one that opens a box takes the focus away, which brings
    // `editingFinished` again, and that call must find nothing to report. Leaving after Enter is
    // silent for the same reason.
    text.setModified(false);
    modified();
}

Label::Label(const QString& text) : ControlOf(text)
{
    setTextFormat(Qt::PlainText);
    click_on_release(this, *this, clicked);
}

LineEdit::LineEdit()
{
    connect(this, &QLineEdit::textChanged, this, [this] { change(); });
    report_finished_text(*this, *this, modified);
}

void LineEdit::force_case(Case letter_case)
{
    typing_rules().letter_case = letter_case;
}

void LineEdit::stop_at_edge()
{
    typing_rules().stops_at_edge = true;
}

void LineEdit::focusInEvent(QFocusEvent* event)
{
    // Qt gives the focus before it delivers the press that caused it, so the flag is ready for
    // `mousePressEvent`.
    m_is_focused_by_click = event->reason() == Qt::MouseFocusReason;
    QLineEdit::focusInEvent(event);
}

void LineEdit::focusOutEvent(QFocusEvent* event)
{
    m_is_focused_by_click = false;
    m_keeps_selection = false;
    QLineEdit::focusOutEvent(event);
}

void LineEdit::mousePressEvent(QMouseEvent* event)
{
    // The flag is used up by the first press, so a second click places the caret. The moves and
    // the release of a kept press are swallowed too, as a drag would otherwise change the
    // selection.
    m_keeps_selection = std::exchange(m_is_focused_by_click, false) && hasSelectedText();
    if (m_keeps_selection)
        event->accept();
    else
        QLineEdit::mousePressEvent(event);
}

void LineEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (m_keeps_selection)
        event->accept();
    else
        QLineEdit::mouseMoveEvent(event);
}

void LineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (std::exchange(m_keeps_selection, false))
        event->accept();
    else
        QLineEdit::mouseReleaseEvent(event);
}

// Both rules share one object because a QLineEdit holds a single validator; an edit without rules
// has none.
LineEdit::TypingRules& LineEdit::typing_rules()
{
    if (!m_typing_rules) {
        m_typing_rules = new TypingRules(this);
        setValidator(m_typing_rules);
    }
    return *m_typing_rules;
}

DropDownList::DropDownList(const QStringList& items)
{
    addItems(items);
    // QComboBox selects the first item by itself when an empty list is filled; this takes that
    // back.
    select(0);
    // `activated` comes from the operator's choice alone, so `select()` raises nothing.
    connect(this, &QComboBox::activated, this, [this](int index) { selectionchanged(index + 1); });
}

void DropDownList::allow_typing()
{
    // Must come first, as there is no line edit to connect to until the box is editable.
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    report_finished_text(*this, *lineEdit(), modified);
}

void DropDownList::showPopup()
{
    ControlOf::showPopup();
    // Done after the list has opened, so that no highlight set by the opening remains.
    if (currentIndex() < 0)
        view()->setCurrentIndex({});
}

void DropDownList::add_sorted(const QString& item)
{
    // Only the first item selects itself. Later ones leave the chosen item chosen, though its
    // position grows by one when the new item lands before it.
    const bool was_empty = count() == 0;
    insertItem(sorted_index(item, count(), [this](int index) { return itemText(index); }), item);
    if (was_empty)
        select(0);
}

ListBox::ListBox()
{
    // Unlike the drop-down list, this also reports a row set by code, and gives 0 when no row is
    // current.
    connect(this, &QListWidget::currentRowChanged, this, [this](int index) { selectionchanged(index + 1); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* hit) { doubleclicked(row(hit) + 1); });
}

void ListBox::add_sorted(const QString& item)
{
    // `this->` is needed because the parameter hides the method `item`.
    insertItem(sorted_index(item, count(), [this](int index) { return this->item(index)->text(); }), item);
}

QStringList ListBox::texts() const
{
    QStringList texts;
    for (int index = 0; index < count(); ++index)
        texts << item(index)->text();
    return texts;
}

Tabs::Tabs()
{
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        // The first page added becomes current at once; pages that change while the tabs are
        // hidden are not reported.
        if (isVisible())
            selectionchanged(index + 1);
    });
}

QWidget* Tabs::add_page(const char* name, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    addTab(page, caption);
    return page;
}

void Tabs::color_front_caption(const QColor& color)
{
    // The colour belongs to the tab and does not follow a change of page, so this must be called
    // again after one.
    for (int page = 0; page < count(); ++page)
        tabBar()->setTabTextColor(page, page == currentIndex() ? color : Qt::black);
}

Picture::Picture(QString name) : m_name(std::move(name))
{
    click_on_release(this, *this, clicked);
}

void Picture::set_picture(const QString& name)
{
    m_name = name;
    // The size hint comes from the picture, so the layout has to ask for it again.
    updateGeometry();
    update();
}

QSize Picture::sizeHint() const
{
    return picture_size(m_name);
}

void Picture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    paint_picture(painter, rect(), m_name);
}

LinkPicture::LinkPicture(QString name, const QString& address) : Picture(std::move(name))
{
    setCursor(Qt::PointingHandCursor);
    if (!address.isEmpty())
        clicked += [address] { QDesktopServices::openUrl(QUrl(address)); };
}
