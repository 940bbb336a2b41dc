#pragma once

#include "platform/ui/control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

// The plain controls. Positions in lists count from 1, and 0 is none.

/// A button, check box or radio button. `clicked` comes after the state has changed, and not when code changes it.
template<class Widget>
class ButtonOf : public ControlOf<Widget> {
public:
    explicit ButtonOf(const QString& text = {}) : ControlOf<Widget>(text)
    {
        QObject::connect(this, &QAbstractButton::clicked, this, [this] { clicked(); });
    }

    Event<> clicked{this, "clicked"};
};

/// Marks a button that drops what is being typed, as a cancel or close button does. A field's text is finished by
/// Enter or by leaving the field, but not because such a button took the focus: its `modified` then waits until the
/// focus moves on from the button to another control of the window, which never comes where the button closes it.
void mark_cancelling(QAbstractButton& button);

/// What a field does when its text may be finished, by Enter or by leaving: raises `modified` once if the operator
/// has changed `text` since, unless the focus went to a cancelling button (mark_cancelling()). `field` is the
/// control that holds the focus, `text` the line in it.
void finish_typed_text(QWidget& field, QLineEdit& text, const Event<>& modified);

using Button = ButtonOf<QPushButton>;
using CheckBox = ButtonOf<QCheckBox>;
/// Radio buttons in the same group box exclude one another.
using RadioButton = ButtonOf<QRadioButton>;
using GroupBox = ControlOf<QGroupBox>;

/// A static text, never read as markup.
class Label : public ControlOf<QLabel> {
public:
    explicit Label(const QString& text = {});

    Event<> clicked{this, "clicked"};
};

/// A horizontal rule.
class Line : public ControlOf<QFrame> {
public:
    Line() { setFrameStyle(QFrame::HLine | QFrame::Sunken); }
};

class LineEdit : public ControlOf<QLineEdit> {
public:
    enum class Case { any, lower, upper };

    LineEdit();

    Event<> change{this, "change"};     ///< after every change of the text, also one made by code
    Event<> modified{this, "modified"}; ///< a typed text is finished by Enter or by leaving

    void force_case(Case letter_case);
    /// Refuses typing that would not fit, in place of scrolling the text. Text set by code is kept whole.
    void stop_at_edge();

protected:
    // A click that brings the focus leaves the text that `getfocus` selected, as Tab does, so that what is typed
    // next replaces it; without a selection the click places the caret as usual.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class TypingRules;
    TypingRules& typing_rules();

    TypingRules* m_typing_rules = nullptr; ///< made by the first rule
    bool m_is_focused_by_click = false;    ///< the press that is coming brought the focus
    bool m_keeps_selection = false;        ///< from that press until its release
};

class MultiLineEdit : public ControlOf<QPlainTextEdit> {
public:
    MultiLineEdit() { setTabChangesFocus(true); }
};

class DropDownList : public ControlOf<QComboBox> {
public:
    /// Starts without a selection.
    explicit DropDownList(const QStringList& items = {});

    Event<int> selectionchanged{this, "selectionchanged"}; ///< the operator chose this position
    Event<> modified{this, "modified"};                    ///< a typed text is finished by Enter or by leaving

    void allow_typing();
    /// Adds an item where GBK order puts it.
    void add_sorted(const QString& item);
    int position() const { return currentIndex() + 1; }
    void select(int position) { setCurrentIndex(position - 1); }

    /// Without a choice the list opens with nothing highlighted, so that Down highlights the first item, as it chooses
    /// the first from the closed list.
    void showPopup() override;
};

class ListBox : public ControlOf<QListWidget> {
public:
    ListBox();

    Event<int> selectionchanged{this, "selectionchanged"};
    Event<int> doubleclicked{this, "doubleclicked"};

    /// Adds an item where GBK order puts it.
    void add_sorted(const QString& item);
    QStringList texts() const;
    int position() const { return currentRow() + 1; }
    void select(int position) { setCurrentRow(position - 1); }
};

class Tabs : public ControlOf<QTabWidget> {
public:
    Tabs();

    Event<int> selectionchanged{this, "selectionchanged"}; ///< the page at this position came forward

    /// Adds an empty page, to be filled with holding().
    QWidget* add_page(const char* name, const QString& caption);
    /// Shows the caption of the page in front in `color`, and those of the others in black.
    void color_front_caption(const QColor& color);
};

/// A picture (look.h) stretched over the control.
class Picture : public ControlOf<QWidget> {
public:
    explicit Picture(QString name = {});

    Event<> clicked{this, "clicked"};

    const QString& picture() const { return m_name; }
    void set_picture(const QString& name);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
};

/// A picture that opens an address when it is clicked, if it has one. The pointer over it is a hand either way.
class LinkPicture : public Picture {
public:
    explicit LinkPicture(QString name = {}, const QString& address = {});
};
