// An operator who clicks anywhere and types anything must never bring a window down or spoil what is stored.
#include "programs/common/libraries.h"
#include "support/books.h"
#include "support/hands.h"
#include "support/random_input.h"
#include "support/window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <set>

using testing::IsEmpty;
using testing::Not;

class RandomOperator : public WindowTest {
protected:
    RandomOperator()
    {
        register_libraries();
        load_sample_venue();
        for (const QString& checkout : rows(checkouts_query))
            m_checkouts.insert(checkout);
        dialog_answerer().box = [this](const MessageBox& box) {
            EXPECT_FALSE(sqlca().in_transaction()) << box.text.toStdString();
            ++boxes[box.text];
            return box.buttons != MessageBox::Buttons::ok && m_random.one_in(3) ? no : yes;
        };
    }

    /// Acts at random in a window, and opens it again whenever that closes it. VELMORA_ACTIONS asks for a longer run.
    /// Now and then comes a `sensible_step`, to reach what chance alone would hardly find.
    void work_in(const QString& name, const std::function<void()>& sensible_step)
    {
        const int actions = std::max(1500, qEnvironmentVariableIntValue("VELMORA_ACTIONS"));
        for (int action = 0; action < actions && !HasFailure(); ++action) {
            SCOPED_TRACE(action);
            Window* window = is_open(name) ? find_window(name) : open(name);
            ASSERT_TRUE(window);
            activate(*window);
            const Acknowledged::Checkout shown = totals_shown(*window);
            if (m_random.one_in(40))
                sensible_step();
            else
                act_in(*window);
            while (QWidget* list = QApplication::activePopupWidget())
                list->close();
            ASSERT_FALSE(sqlca().in_transaction());
            note_checkouts(shown);
        }
    }

    /// Now and then the other cashier takes over the console, or the prices change under the open bills, as another
    /// workstation's 字典维护 would change them.
    void take_turns_with_others(int step)
    {
        if (step % 3 == 0)
            globals().gstruserid = globals().gstruserid == u"system" ? "wangfang" : "system";
        if (step % 5 == 0)
            sql("update velmora_fy_dictionary set price = price + 1 where is_mx = 'Y'");
    }

    std::map<QString, int> boxes; ///< how often each message came
    Acknowledged acknowledged;    ///< the checkouts, with the totals that the console showed as they were made

private:
    /// The bill and its totals as a console shows them. A checkout checks out what was shown before it.
    static Acknowledged::Checkout totals_shown(Window& window)
    {
        const auto* lines = window.findChild<Grid*>("dw_1");
        if (!lines || !lines->has_layout() || lines->definition().find("yj_sum_je") == nullptr ||
            lines->row_count() == 0)
            return {};
        return {lines->number(1, "in_iden"),
                lines->text(1, "house_code"),
                {},
                lines->number(0, "yj_sum_je"),
                lines->number(0, "md_sum_je")};
    }

    /// Keeps each checkout that the action made with the totals shown before it.
    void note_checkouts(Acknowledged::Checkout shown)
    {
        for (const QString& checkout : rows(checkouts_query)) {
            if (!m_checkouts.insert(checkout).second)
                continue;
            const QStringList key = checkout.split('|');
            if (key.value(0) != shown.bill.to_string() || key.value(1) != shown.room)
                shown = {Value(key.value(0)).number(), key.value(1)}; // a bill that was not shown
            shown.number = Value(key.value(2)).number();
            acknowledged.checkouts.push_back(shown);
        }
    }

    void act_in(Window& window)
    {
        static constexpr std::array keys{
            Qt::Key_Return, Qt::Key_Return, Qt::Key_Tab,    Qt::Key_Tab,      Qt::Key_Up,       Qt::Key_Down,
            Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Home,   Qt::Key_End,      Qt::Key_F5,       Qt::Key_Space,
            Qt::Key_Delete, Qt::Key_Insert, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Backspace};
        static const QStringList pieces{"0", "01", "1",  "2", "9", "99999999999", ".",  "-", "'",
                                        "%", "_",  "\\", "p", "j", "x",           "酒", "😀"};
        const int choice = m_random.below(200);
        if (choice == 0)
            press(Qt::Key_Escape);
        else if (choice < 110)
            click_somewhere(window);
        else if (choice < 160)
            press(m_random.one_of(keys), modifiers());
        else
            type(m_random.joined(pieces, 3) + (m_random.one_in(5) ? " " : "")); // last, as it may press 关闭
    }

    /// Chooses among the controls rather than the pixels, so that small ones get their share.
    void click_somewhere(Window& window)
    {
        QList<QWidget*> widgets = window.findChildren<QWidget*>();
        widgets.removeIf([](QWidget* widget) {
            return !widget->isVisible() || widget->size().isEmpty() || widget->focusPolicy() == Qt::NoFocus;
        });
        QWidget* widget = m_random.one_of(widgets);
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button && button->text().contains(QRegularExpression("关闭|打印|取消")) && !m_random.one_in(10))
            return; // each of these ends or slows the work that is to be tried
        const QPoint point = widget->mapTo(&window, point_in(*widget));
        if (window.rect().contains(point))
            click_at(window, point, m_random.one_in(3) ? Clicks::two : Clicks::one, modifiers());
    }

    /// Mostly near the top, where a list's rows are.
    QPoint point_in(QWidget& widget)
    {
        auto* list = dynamic_cast<Grid*>(&widget);
        if (list && !list->definition().elements.empty() && m_random.one_in(2)) {
            const Element element = m_random.one_of(list->definition().elements);
            return list->reveal(1 + m_random.below(std::max(list->row_count(), 1)), element.name).center();
        }
        return {m_random.below(widget.width()), m_random.below(1 + m_random.below(widget.height()))};
    }

    Qt::KeyboardModifiers modifiers()
    {
        return m_random.one_in(8) ? m_random.one_of(std::array{Qt::ShiftModifier, Qt::ControlModifier})
                                  : Qt::NoModifier;
    }

    static constexpr auto checkouts_query = "select in_iden, coalesce(house_code, ''), dj_iden from velmora_jz";

    RandomInput m_random;
    std::set<QString> m_checkouts; ///< those made before the last action
};

TEST_F(RandomOperator, LeavesTheFeeDictionaryATree)
{
    work_in("w_velmora_dictionary", [this, code = 100]() mutable {
        click("cb_5");
        click("cb_4");
        if (focused() != "dw_1")
            return;
        type(QString("%1\t\t新品\t\t\t").arg(++code));
        pick("dw_1", "瓶");
        if (code % 2 == 0)
            click("cb_3");
    });
    EXPECT_GT(boxes["保存成功"], 0);
    EXPECT_THAT(rows("select item_iden from velmora_fy_dictionary where item_iden = f_item_iden"
                     " or substr(item_iden, 1, length(f_item_iden)) <> f_item_iden or (f_item_iden <> ''"
                     " and f_item_iden not in (select item_iden from velmora_fy_dictionary where is_mx = 'N'))"),
                IsEmpty());
}

TEST_F(RandomOperator, LeavesTheBooksBalanced)
{
    work_in("w_velmora_gl_01", [this, step = 0]() mutable {
        take_turns_with_others(++step);
        if (text_of("sle_2").isEmpty())
            click("cb_6");
        if (!control("sle_3").isVisible())
            click("cbx_1");
        fill("sle_3", "020\n");
        click("cb_1");
        fill("sle_2", rows("select coalesce(max(in_iden), 1) from velmora_fyk").first() + "\n");
    });
    EXPECT_GT(boxes["结帐成功!"], 0);
    EXPECT_GT(boxes["保存成功"], 0);
    EXPECT_EQ(acknowledged.checkouts.size(), boxes["结帐成功!"]);
    EXPECT_THAT(book_violations(sqlca(), acknowledged), IsEmpty());
}

TEST_F(RandomOperator, LeavesTheBooksBalancedFromTheRoomConsole)
{
    work_in("w_velmora_gl", [this, step = 0]() mutable {
        take_turns_with_others(++step);
        fill("sle_1", "501\n"); // and, every other time, leaves the stay's lines to the random clicks
        if (step % 2 == 0)
            return;
        if (!control("sle_3").isVisible())
            click("cbx_1");
        fill("sle_3", "cspj\n");
        click("cb_1");
    });
    EXPECT_GT(boxes["保存成功"], 0);
    EXPECT_THAT(acknowledged.checkouts, Not(IsEmpty()));
    EXPECT_THAT(book_violations(sqlca(), acknowledged), IsEmpty());
}
