#include "velmora/maintenance/w_sql.h"

#include "basic/globals.h"
#include "platform/database/statement.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "velmora/maintenance/result_grid.h"

namespace {

constexpr int least_pane_height = 60;

bool is_query(const QString& sql)
{
    return statement_kind(sql) == StatementKind::query;
}

/// Whether the statement writes rows, so that writing none of them is worth telling: the operator's condition found
/// nothing. Other commands report no count of their own.
bool writes_rows(const QString& sql)
{
    return statement_kind(sql) == StatementKind::row_change;
}

} // namespace

w_sql::w_sql()
{
    setWindowTitle("执行SQL");
    QLayout* panes = down({dw_1, st_horizontal, grow(mle_1)});
    panes->setSpacing(0);
    setLayout(down({st_1, grow(panes), across({cb_2, cb_1, st_2, gap(), cb_5, cb_3, cb_4})}));
    set_up_splitter();
    for (Label* hint : {st_1, st_2})
        set_text_color(hint, Qt::darkBlue);
    mle_1->setFont(QFont("Arial", 12));
    mle_1->setLineWrapMode(QPlainTextEdit::NoWrap);
    cb_1->hide();
    cb_5->hide();

    open += [this] { mle_1->setFocus(); };
    key += [this](Key pressed) {
        if (pressed == Qt::Key_F5)
            run_statement();
    };
    connect(mle_1, &QPlainTextEdit::textChanged, this, [this] { lower_letters(); });
    cb_2->clicked += [this] { run_statement(); };
    cb_1->clicked += [this] { run_query_only(); };
    for (Button* button : {cb_3, cb_5})
        button->clicked += [this] { dw_1->print(); };
    dw_1->rowfocuschanged += [this](int row) { dw_1->select_only(row); };
}

void w_sql::set_up_splitter()
{
    dw_1->setFixedHeight(size_of_units(0, 764).height());
    mle_1->setMinimumHeight(least_pane_height);
    st_horizontal->setFixedHeight(size_of_units(0, 40).height());
    st_horizontal->setCursor(Qt::SplitVCursor);
    st_horizontal->il_hiddencolor = palette().color(QPalette::Window);
    set_background(st_horizontal, st_horizontal->il_hiddencolor);

    st_horizontal->mousemove += [this](Mouse mouse) { drag_bar(mouse); };
    st_horizontal->rbuttondown += [this] { set_background(st_horizontal, color_of(10)); };
    st_horizontal->buttonup += [this] {
        set_background(st_horizontal, st_horizontal->il_hiddencolor);
        wf_resizepanel();
    };
}

void w_sql::drag_bar(Mouse mouse)
{
    if (!mouse.buttons.testFlag(Qt::LeftButton))
        return;
    const int highest = dw_1->y() + least_pane_height;
    const int lowest = mle_1->geometry().bottom() - least_pane_height - st_horizontal->height();
    const int pointer = st_horizontal->y() + mouse.position.y();
    st_horizontal->raise();
    st_horizontal->move(st_horizontal->x(), std::max(highest, std::min(pointer, lowest)));
}

void w_sql::wf_resizepanel()
{
    dw_1->setFixedHeight(st_horizontal->y() - dw_1->y());
}

void w_sql::lower_letters()
{
    const QString text = mle_1->toPlainText();
    const auto has_lower_form = [](QChar letter) { return letter != letter.toLower(); };
    if (std::ranges::none_of(text, has_lower_form))
        return;
    QTextCursor caret = mle_1->textCursor();
    const int position = caret.position();
    caret.joinPreviousEditBlock(); // so that one undo takes the typing back
    for (int index = 0; index < text.size(); ++index) {
        if (has_lower_form(text[index])) {
            caret.setPosition(index);
            caret.deleteChar();
            caret.insertText(text[index].toLower());
        }
    }
    caret.setPosition(position);
    caret.endEditBlock();
    mle_1->setTextCursor(caret);
}

void w_sql::run_statement()
{
    const QString sql = mle_1->toPlainText();
    Application::show_wait_pointer();
    if (const Outcome ran = is_query(sql) ? run_query(sql) : run_command(sql); !ran)
        tell("提示信息", "执行错误:" + ran.error_text);
    mle_1->setFocus();
}

void w_sql::run_query_only()
{
    if (is_query(mle_1->toPlainText()))
        return run_statement();
    tell("提示信息", "非语句select无结果集");
    mle_1->setFocus();
}

Outcome w_sql::run_query(const QString& sql)
{
    TableOutcome result = sqlca().select_table(sql);
    // A query that locks rows has opened a transaction.
    Outcome concluded = sqlca().conclude(result);
    if (concluded) {
        show_result(*dw_1, std::move(result));
        st_1->setText(QString("共 %1 行").arg(dw_1->row_count()));
    }
    return concluded;
}

Outcome w_sql::run_command(const QString& sql)
{
    Outcome ran = sqlca().execute_alone(sql);
    if (ran && ran.rows_touched == 0 && writes_rows(sql))
        ran.status = Outcome::Status::no_row;
    if (ran)
        tell("提示信息", "执行完毕！" + sql);
    return ran;
}
