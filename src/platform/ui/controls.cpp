#include "platform/ui/controls.h"

#include "platform/ui/look.h"
#include "platform/values/gbk.h"

#include <QDesktopServices>
#include <QPainter>
#include <QUrl>
#include <QValidator>

namespace {

class CaseForcer : public QValidator {
public:
    CaseForcer(QObject* parent, LineEdit::Case letter_case) : QValidator(parent), m_case(letter_case) {}

    State validate(QString& text, int& /*caret*/) const override
    {
        if (m_case != LineEdit::Case::any)
            text = m_case == LineEdit::Case::lower ? text.toLower() : text.toUpper();
        return Acceptable;
    }

private:
    LineEdit::Case m_case;
};

template<class TextAt>
int sorted_index(const QString& item, int count, TextAt text_at)
{
    int index = 0;
    while (index < count && !gbk_less(item, text_at(index)))
        ++index;
    return index;
}

/// Raises `modified` when the operator finishes a text that he has changed.
void report_finished_text(QLineEdit* edit, const Event<>& modified)
{
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, &modified] {
        if (!edit->isModified() || !edit->isVisible())
            return;
        edit->setModified(false);
        modified();
    });
}

void click_on_release(QWidget* widget, Control& control, const Event<>& clicked)
{
    control.lbuttonup += [widget, &clicked](Mouse mouse) {
        if (widget->rect().contains(mouse.position))
            clicked();
    };
}

} // namespace

Label::Label(const QString& text) : ControlOf(text)
{
    setTextFormat(Qt::PlainText);
    click_on_release(this, *this, clicked);
}

LineEdit::LineEdit()
{
    connect(this, &QLineEdit::textChanged, this, [this] { change(); });
    report_finished_text(this, modified);
}

void LineEdit::force_case(Case letter_case)
{
    setValidator(new CaseForcer(this, letter_case));
}

DropDownList::DropDownList(const QStringList& items)
{
    addItems(items);
    select(0);
    connect(this, &QComboBox::activated, this, [this](int index) { selectionchanged(index + 1); });
}

void DropDownList::allow_typing()
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    report_finished_text(lineEdit(), modified);
}

void DropDownList::add_sorted(const QString& item)
{
    const bool was_empty = count() == 0;
    insertItem(sorted_index(item, count(), [this](int index) { return itemText(index); }), item);
    if (was_empty)
        select(0);
}

ListBox::ListBox()
{
    connect(this, &QListWidget::currentRowChanged, this, [this](int index) { selectionchanged(index + 1); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* hit) { doubleclicked(row(hit) + 1); });
}

void ListBox::add_sorted(const QString& item)
{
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

Picture::Picture(QString name) : m_name(std::move(name))
{
    click_on_release(this, *this, clicked);
}

void Picture::set_picture(const QString& name)
{
    m_name = name;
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
    if (address.isEmpty())
        return;
    setCursor(Qt::PointingHandCursor);
    clicked += [address] { QDesktopServices::openUrl(QUrl(address)); };
}
