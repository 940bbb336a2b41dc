/*
 * Drives windows through simulated keys and clicks and checks in what order their handlers run,
 * where sheets and dialogs are placed, and how modal windows, restarts and exceptions leave the
 * handlers that wait. Most tests register a window class under a name, open it by that name, act
 * on it and compare either its geometry or `story()`, which tells what the handlers wrote to the
 * shared list `heard`. Boxes and steps for a modal window are arranged before the click or key
 * that brings them up, because that call comes back only after they have closed.
 */
#include "platform/ui/arrange.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/mask_edit.h"
#include "support/scratch_window.h"
#include "support/window_test.h"

#include <algorithm>

#include <gtest/gtest-spi.h>

#include <QMdiArea>

namespace {

class Windows : public WindowTest {
protected:
    /// A window with the edit "sle_1" and the button "cb_1", which tells `heard` of its life.
    void define(const QString& name, Window::Kind kind, const std::function<void(Window&)>& on_click = {})
    {
        // Captures by copy: the definition runs when a window of this name is opened, after
        // `define` has returned and its reference parameters may be gone.
        ScratchWindow::define(name, kind, [=, this](ScratchWindow& window) {
            // The tests type into this edit as soon as the window opens, and Tab leads from it to
            // the button, although the layout puts the button on top.
            auto* edit = window.add<LineEdit>("sle_1");
            auto* button = window.add<Button>("cb_1", "&O 确定");
            window.setLayout(down({button, edit, gap()}));
            window.open += [=, this] { heard << name + " opens"; };
            window.closing += [=, this] { heard << name + " closes"; };
            // An empty `on_click` throws std::bad_function_call when the button is clicked, so a
            // test that clicks `cb_1` must pass a handler.
            button->clicked += [on_click, &window] { on_click(window); };
        });
    }

    // Hands over what was heard since the last call and leaves the list empty, so each expectation
    // covers its own steps alone. A call whose result is dropped serves to forget what came
    // before.
    QString story() { return std::exchange(heard, {}).join(", "); }

    QStringList heard;
};

TEST_F(Windows, ControlsAreConstructedInOrderBeforeTheWindowOpens)
{
    ScratchWindow::define("w_a", Window::Kind::separate, [this](ScratchWindow& window) {
        auto* first = window.add<LineEdit>("first");
        auto* second = window.add<LineEdit>("second");
        window.setLayout(down({holding(window.add<GroupBox>("gb_1"), second), first}));
        window.set_tab_order({first, second});
        window.open += [this] { heard << "open " + window_message().text; };
        window.key += [this] { heard << "window key"; };
        // The handlers are attached to `second` first, and the layout puts it on top inside a
        // group box, so the expected order "first, second" comes from neither. It agrees with the
        // order of creation and with the tab order.
        for (LineEdit* edit : {second, first}) {
            const QString name = edit->objectName();
            edit->constructor += [=, this] { heard << name; };
            edit->getfocus += [=, this] { heard << "enter " + name; };
            edit->losefocus += [=, this] { heard << "leave " + name; };
            edit->keydown += [this] { heard << "key"; };
            edit->change += [this] { heard << "change"; };
            edit->modified += [this] { heard << "modified"; };
        }
    });
    open("w_a", {"hello"});
    EXPECT_EQ(story(), "first, second, open hello, enter first");
    type("a\t");
    // The letter gives "key, window key, change": the control hears a key before its window does,
    // and both before the text changes. The Tab gives "key, window key", then finishes the text
    // with "modified" while `first` still has the focus, and only then come the leave and the
    // enter.
    EXPECT_EQ(story(), "key, window key, change, key, window key, modified, leave first, enter second");
    press(Qt::Key_Escape);
    EXPECT_EQ(story(), "key, window key");
    // The window is still open, so opening it by name again constructs nothing and raises no
    // `open`. Had the Escape closed it, a whole new opening would be heard here.
    open("w_a");
    EXPECT_EQ(story(), "");
}

TEST_F(Windows, AMessageBoxOnlyBorrowsTheFocus)
{
    ScratchWindow::define("w_a", Window::Kind::separate, [this](ScratchWindow& window) {
        auto* first = window.add<LineEdit>("first");
        auto* second = window.add<LineEdit>("second");
        window.setLayout(down({first, second}));
        for (LineEdit* edit : {first, second}) {
            const QString name = edit->objectName();
            edit->getfocus += [=, this] { heard << "enter " + name; };
            edit->losefocus += [=, this] { heard << "leave " + name; };
        }
        // F2 just shows the box; F3 also moves the focus once the box is gone, since `tell` holds
        // the handler until then.
        first->keydown += [second](Key pressed) {
            if (pressed == Qt::Key_F2 || pressed == Qt::Key_F3)
                tell("提示", "看一下");
            if (pressed == Qt::Key_F3)
                second->setFocus();
        };
    });
    open("w_a");
    EXPECT_EQ(story(), "enter first");
    for (const Qt::Key closing_key : {Qt::Key_Return, Qt::Key_Escape}) {
        // Must come before the key press, which returns only after its handler, and so after the
        // box has been closed.
        expect_box_closed_by(closing_key, "提示", "看一下");
        press(Qt::Key_F2);
        EXPECT_EQ(focused(), "first");
        EXPECT_EQ(story(), "");
    }
    expect_box_closed_by(Qt::Key_Return, "提示", "看一下");
    press(Qt::Key_F3);
    EXPECT_EQ(focused(), "second");
    // One leave and one enter, both from the handler's setFocus; the box's own taking and
    // returning of the focus adds none.
    EXPECT_EQ(story(), "leave first, enter second");
    // An ordinary move after the boxes is still reported, so their borrowing leaves nothing
    // silenced.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(story(), "leave second, enter first");
}

TEST_F(Windows, ACancellingButtonFinishesNoTextUnlessTheFocusMovesOnFromIt)
{
    ScratchWindow::define("w_a", Window::Kind::separate, [this](ScratchWindow& window) {
        auto* text = window.add<LineEdit>("sle_1");
        auto* number = window.add<MaskEdit>("em_1", "###");
        auto* list = window.add<DropDownList>("ddlb_1", QStringList{"1", "2"});
        auto* ok = window.add<Button>("cb_1", "&O 确定");
        auto* cancel = window.add<Button>("cb_2", "&C 取消");
        mark_cancelling(*cancel);
        // Without this the loop below could not type its "7" into the list as it does into the two
        // edits.
        list->allow_typing();
        window.setLayout(down({text, number, list, across({ok, cancel})}));
        text->modified += [this] { heard << "sle_1"; };
        number->modified += [this] { heard << "em_1"; };
        list->modified += [this] { heard << "ddlb_1"; };
        cancel->clicked += [&window] {
            if (ask("提示", "放弃?"))
                window.close();
        };
    });
    open("w_a");
    fill("sle_1", "a");
    click("cb_1");
    EXPECT_EQ(story(), "sle_1") << "a plain button finishes the text that it takes the focus from";

    // Declined, the cancel leaves the text unfinished until the focus moves on from its button to another control,
    // not to the box that asked.
    for (const char* field : {"sle_1", "em_1", "ddlb_1"}) {
        fill(field, "7");
        expect_box("提示", "放弃?", no);
        click("cb_2");
        EXPECT_EQ(story(), "") << field;
        // The focus now goes from the cancelling button to another control, and the `modified`
        // held back so far is raised for the field left earlier.
        press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(story(), field);
    }
    // Back in the field from the button, the text is still being typed, and leaving it finishes it.
    fill("sle_1", "8");
    expect_box("提示", "放弃?", no);
    click("cb_2");
    click("sle_1");
    EXPECT_EQ(story(), "");
    click("cb_1");
    EXPECT_EQ(story(), "sle_1");
    fill("em_1", "8");
    // Accepted, the cancel closes the window while the text in em_1 is unfinished, and closing
    // raises no `modified` for it either.
    expect_box("提示", "放弃?", yes);
    click("cb_2");
    EXPECT_FALSE(is_open("w_a"));
    EXPECT_EQ(story(), "");
}

TEST_F(Windows, AModalWindowHoldsItsOpenerAndHandsBackAResult)
{
    define("w_a", Window::Kind::separate, [this](Window&) {
        // Comes back only after w_b has closed; by then window_message() holds the result that w_b
        // passed to close_with.
        open_window("w_b");
        heard << "got " + window_message().text;
    });
    define("w_b", Window::Kind::modal, [this](Window& window) { window.close_with({text_of("sle_1")}); });
    open("w_a");
    // These steps run while the click below is still inside open_window, so they act on w_b
    // although they stand before the click.
    when_opened("w_b", [&] {
        type("夜 1\n");
        // Neither the Return typed above nor this Escape closes w_b. The click does, which is why
        // "w_b closes" is heard once and the result holds the whole text.
        press(Qt::Key_Escape);
        click("cb_1");
    });
    click("cb_1");
    EXPECT_EQ(story(), "w_a opens, w_b opens, w_b closes, got 夜 1");
    EXPECT_EQ(focused(), "cb_1");

    // Both windows have a button with the mnemonic O. The outer press reaches the one in w_a and
    // opens w_b, the inner one reaches that of w_b. Nothing was typed this time, so the result is
    // empty and the story ends in "got ".
    when_opened("w_b", [&] { press(Qt::Key_O, Qt::AltModifier); });
    press(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(story(), "w_b opens, w_b closes, got ");
}

TEST_F(Windows, ASheetThatRefusesToCloseKeepsTheFrameOpen)
{
    register_window<FrameWindow>("w_frame");
    define("w_a", Window::Kind::sheet);
    define("w_b", Window::Kind::sheet, &Window::close);
    Window* frame = open("w_frame");
    frame->resize(900, 600);
    Window* refusing = open("w_a");
    // A closequery handler answers true to refuse. With `no`, ask gives false and the handler
    // true, so the window stays; with `yes` it gives false and the window may close.
    refusing->closequery += [] { return !ask("提示", "退出?"); };
    open("w_b");
    click("cb_1");
    // w_b has closed itself from its own button, and the sheet below is on top again with its edit
    // ready for typing.
    EXPECT_EQ(top_sheet(), refusing);
    type("x");
    EXPECT_EQ(text_of("sle_1"), "x");

    expect_box("提示", "退出?", no);
    // Closing the frame asks its sheets first, and one refusal keeps everything open. Once the
    // sheet agrees, the frame closes and takes it along.
    EXPECT_FALSE(frame->close());
    expect_box("提示", "退出?", yes);
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(open_windows().empty());
}

TEST_F(Windows, SheetsOpenCascadedAndBeginAgainWhereTheyWouldReachOut)
{
    register_window<FrameWindow>("w_frame");
    auto* frame = dynamic_cast<FrameWindow*>(open("w_frame"));
    frame->resize(900, 600);
    settle();
    // In the coordinates of the viewport, as the positions of the sheets are. It is read after
    // settle(), so that the frame's new size has reached the viewport.
    const QRect room({}, frame->client_area().viewport()->size());
    const auto open_sheet = [&](const QString& name, QSize size = {}, QSize least = {}) -> const QWidget& {
        ScratchWindow::define(name, Window::Kind::sheet, [size, least](ScratchWindow& window) {
            // A default QSize is invalid, so a sheet defined without a size is not resized at all.
            if (size.isValid())
                window.resize(size);
            window.setMinimumSize(least);
        });
        return open(name)->outer();
    };
    // The top sheet is never opened exactly on another, which it would hide whole.
    const auto lies_on_another = [frame] {
        // The top sheet is the last of the list and is left out of the search, where it would
        // match itself. The subtraction needs at least one open sheet.
        const std::vector<Window*> sheets = frame->sheets();
        return std::ranges::any_of(sheets.begin(), sheets.end() - 1,
                                   [&](Window* sheet) { return sheet->outer().pos() == sheets.back()->outer().pos(); });
    };

    QPoint round_begins(0, 0);
    QPoint expected = round_begins;
    int new_beginnings = 0;
    for (int sheet = 1; sheet <= 10; ++sheet) {
        const QString name = QString("w_%1").arg(sheet);
        const QWidget& border = open_sheet(name);
        const int title_bar = border.contentsMargins().top();
        // The cascade steps by the height of the title bar; without a real one the expected places
        // would fall together and the loop would prove nothing.
        ASSERT_GT(title_bar, 10);
        // With a title bar of 30, say, the sheets stand at (0, 0), (30, 30), (60, 60) and so on.
        // Where the next would reach out of the room, a new round begins at (30, 0) and goes on
        // with (60, 30), so its places differ from those of the first.
        if (!room.contains(QRect(expected, border.size()))) {
            round_begins += QPoint(title_bar, 0); // a step aside of the round before
            expected = round_begins;
            ++new_beginnings;
        }
        EXPECT_EQ(border.pos(), expected) << qPrintable(name);
        EXPECT_FALSE(lies_on_another()) << qPrintable(name);
        expected += QPoint(title_bar, title_bar);
    }
    // Shows that ten sheets are enough to fill one round in this room and not so many as to fill
    // two.
    EXPECT_EQ(new_beginnings, 1);
    EXPECT_EQ(top_sheet()->class_name(), "w_10");

    // One that opens after another has closed goes on from the last, and lies over no other.
    ASSERT_TRUE(find_window("w_5")->close());
    // The loop has left `expected` one step beyond w_10, so the place that w_5 gave up is not
    // taken again.
    EXPECT_EQ(open_sheet("w_11").pos(), expected);
    EXPECT_FALSE(lies_on_another());

    // Larger ones, whose few places are held, open beside the others too. Where no free place has room for one, it
    // opens narrower, beside the others still, as far as its controls allow; where that is not enough, it stands
    // further left, where it fits whole. One whose controls need more than the whole room reaches out on the right,
    // its title bar in sight.
    struct Larger {
        QString name;
        QSize size;
        QSize least;
        // Whether the sheet with its border must lie whole within the room.
        bool fits;
    };
    const std::vector<Larger> larger{
        {"w_wide", room.size() - QSize(120, 60), {}, true},
        {"w_whole", room.size(), {}, true},
        {"w_whole_too", room.size(), {}, true},
        {"w_stiff", room.size() - QSize(0, 100), {room.width() - 30, 100}, true},
        {"w_unyielding", room.size(), room.size(), false},
    };
    for (const auto& [name, size, least, fits] : larger) {
        const QWidget& border = open_sheet(name, size, least);
        EXPECT_FALSE(lies_on_another()) << qPrintable(name);
        EXPECT_EQ(room.contains(border.geometry()), fits) << qPrintable(name);
        // Binds only where a least size is given: the width of a default QSize is -1, which any
        // sheet exceeds.
        EXPECT_GE(border.width(), least.width()) << qPrintable(name);
        if (size == room.size()) {
            EXPECT_EQ(border.pos().y(), 0) << qPrintable(name);
        }
    }
}

// A list that prefers 1200 pixels above a row of buttons, in a sheet designed smaller, in a frame that has the room
// and in one that has not; and the same in a window designed larger than the screen.
TEST_F(Windows, AWindowOpensWithinTheRoomThatItHasAndAControlGivesWayWhereItPrefersMore)
{
    const auto define_with_list = [](const QString& name, Window::Kind kind, QSize designed) {
        ScratchWindow::define(name, kind, [designed](ScratchWindow& window) {
            window.resize(designed);
            auto* list = window.add<LineEdit>("sle_list");
            window.prefer_width(*list, 1200);
            window.setLayout(down({grow(list), across({gap(), window.add<Button>("cb_1", "&O 确定"),
                                                       window.add<Button>("cb_2", "&C 取消")})}));
        });
    };
    register_window<FrameWindow>("w_frame");
    auto* frame = dynamic_cast<FrameWindow*>(open("w_frame"));
    struct Case {
        QSize frame;
        int list_width; ///< 0 for less than it prefers
    };
    for (const auto& [frame_size, list_width] : {Case{{1600, 900}, 1200}, Case{{900, 600}, 0}}) {
        SCOPED_TRACE(frame_size.width());
        frame->resize(frame_size);
        settle();
        define_with_list("w_sheet", Window::Kind::sheet, {400, 300});
        Window* sheet = open("w_sheet");
        const QRect area({}, frame->client_area().viewport()->size());
        EXPECT_TRUE(area.contains(sheet->outer().geometry()));
        const auto& list = control<LineEdit>("sle_list");
        if (list_width > 0) {
            EXPECT_EQ(list.width(), list_width);
        } else {
            // The list gives up part of the 1200 pixels, but only after the sheet has taken the
            // full width of the room.
            EXPECT_LT(list.width(), 1200);
            EXPECT_EQ(sheet->outer().width(), area.width());
        }
        // Only the width grows for the list's sake; the height stays at the designed 300 plus the
        // border.
        EXPECT_EQ(sheet->outer().height(),
                  300 + sheet->outer().contentsMargins().top() + sheet->outer().contentsMargins().bottom());
        for (const char* button : {"cb_1", "cb_2"})
            EXPECT_GE(control<Button>(button).width(), control<Button>(button).sizeHint().width()) << button;
        // The next round defines w_sheet anew and must get a fresh sheet; opening the name of an
        // open window would build nothing.
        sheet->discard();
    }

    define_with_list("w_dialog", Window::Kind::separate, {3000, 2000});
    const Window* dialog = open("w_dialog");
    // The window system's frame around it, once known, stays on the screen as well.
    EXPECT_EQ(dialog->frameGeometry(), dialog->screen()->availableGeometry());
}

// Two panes that prefer 500 and 700 pixels lie side by side in a frame that has the room for both, one above the other
// in one that has the room for either whole, and side by side again once the frame grows back.
TEST_F(Windows, PanesGoDownWhereTheRoomLacksTheWidthForThemAcrossAndComeBack)
{
    ScratchWindow::define("w_sheet", Window::Kind::sheet, [](ScratchWindow& window) {
        window.resize(400, 300);
        auto* left = window.add<LineEdit>("sle_left");
        auto* right = window.add<LineEdit>("sle_right");
        window.prefer_width(*right, 700);
        window.prefer_width(*left, 500);
        QLayout* panes = across({grow(left), grow(right)});
        window.go_down_where_narrow(panes);
        window.setLayout(down({grow(panes)}));
    });
    register_window<FrameWindow>("w_frame");
    auto* frame = dynamic_cast<FrameWindow*>(open("w_frame"));
    const auto side_by_side = [&] {
        // The two geometries can be compared because both edits lie in the same layout. Strictly
        // left of the other also rules out any overlap.
        return control("sle_left").geometry().right() < control("sle_right").geometry().left();
    };
    frame->resize(1600, 900);
    settle();
    Window* sheet = open("w_sheet");
    EXPECT_TRUE(side_by_side());
    sheet->discard();
    settle();

    // Across, the panes want 500 + 700 = 1200 pixels, more than this frame has; one above the
    // other they want 700, which it has.
    frame->resize(900, 600);
    settle();
    sheet = open("w_sheet");
    EXPECT_FALSE(side_by_side());
    EXPECT_GE(control("sle_left").width(), 500);
    EXPECT_GE(control("sle_right").width(), 700);
    EXPECT_TRUE(QRect({}, frame->client_area().viewport()->size()).contains(sheet->outer().geometry()));

    // The sheet stays open this time, so the panes must come back from the resize alone and not
    // from a new opening.
    frame->resize(1600, 900);
    settle();
    EXPECT_TRUE(side_by_side());
    EXPECT_GE(control("sle_left").width(), 500);
    EXPECT_GE(control("sle_right").width(), 700);
}

TEST_F(Windows, HaltAndRestartLeaveEveryWaitingHandler)
{
    Application program;
    define("w_a", Window::Kind::separate, [this](Window&) {
        open_window("w_b");
        // Heard only if open_window returned in the ordinary way. Neither story below contains it,
        // as a halt or a restart leaves this handler for good.
        heard << "went on";
    });
    define("w_b", Window::Kind::modal, [&](Window&) { text_of("sle_1") == "r" ? program.restart() : program.halt(); });
    program.open += [] { open_window("w_a"); };
    program.restarting += [this] { heard << "restart"; };
    program.close += [this] { heard << "end"; };
    program.start();

    // The letter goes into the edit, Tab moves to the button and the space presses it. With "r" in
    // the edit, w_b restarts the program.
    when_opened("w_b", [&] { type("r\t "); });
    click("cb_1");
    // The restart runs the program's `open` again, hence the second "w_a opens". The windows that
    // it swept away raise no `closing`.
    EXPECT_EQ(story(), "w_a opens, w_b opens, restart, w_a opens");
    when_opened("w_b", [&] { click("cb_1"); });
    click("cb_1");
    EXPECT_EQ(story(), "w_b opens, end");
    EXPECT_TRUE(program.has_ended());
}

TEST_F(Windows, WhatAHandlerThrowsBecomesASystemErrorThatNamesItsWindowObjectAndEvent)
{
    Application program;
    program.setObjectName("velmora");
    program.systemerror += [this](const SystemError& error) {
        heard << QStringList{error.text, error.window, error.object, error.event}.join(" ");
    };
    const auto broken = [] { throw std::runtime_error("broken"); };
    register_window<FrameWindow>("w_frame");
    define("w_a", Window::Kind::sheet, [](Window&) { open_window("w_b"); });
    ScratchWindow::define("w_b", Window::Kind::modal, [&](ScratchWindow& window) { window.open += broken; });
    Window* frame = open("w_frame");
    static_cast<FrameWindow*>(frame)->set_menu(std::make_unique<MenuItem>(MenuEntry{
        .id = "m_main",
        .items = {{.id = "m_file",
                   .caption = "文件",
                   .items = {{.id = "m_broken", .caption = "坏", .action = broken, .shortcut = Qt::Key_F9}}}}}));
    Window* sheet = open("w_a");
    sheet->key += [&](Key pressed) {
        if (pressed == Qt::Key_F2)
            broken();
        if (pressed == Qt::Key_F3)
            Application::post(sheet, broken);
    };
    program.idle += broken;
    // Puts the focus on the edit, which the report of the dispatch case below names as its object.
    // The story is then emptied of the opening of w_a.
    click("sle_1");
    story();

    // A report reads text, window, object, event. Work posted from a key handler still counts as
    // that key's, while a bare dispatch has no event and its report ends in a space. A w_b whose
    // `open` threw stays open, so the steps close it. The last case adds a handler to cb_1 for
    // good and must stay last; it shows that a failure in w_b does not keep the opener's further
    // handlers from running.
    const std::vector<std::pair<std::function<void()>, QString>> cases{
        {[&] { press(Qt::Key_F2); }, "broken w_a w_a key"},
        {[&] { press(Qt::Key_F3); }, "broken w_a w_a key"},
        {[&] { press(Qt::Key_F9); }, "broken m_main m_broken clicked"},
        {[&] { program.idle(); }, "broken velmora velmora idle"},
        {[&] { dispatch(broken); }, "broken w_a sle_1 "},
        {[&] {
             when_opened("w_b", [&] { find_window("w_b")->close(); });
             click("cb_1");
         },
         "broken w_b w_b open"},
        {[&] {
             when_opened("w_b", [&] { find_window("w_b")->close(); });
             control<Button>("cb_1").clicked += broken;
             click("cb_1");
         },
         "broken w_b w_b open, broken w_a cb_1 clicked"},
    };
    for (const auto& [steps, report] : cases) {
        steps();
        // Lets posted work run, without which the F3 case would be compared before its handler has
        // thrown.
        settle();
        EXPECT_EQ(story(), report);
    }
    EXPECT_TRUE(is_open("w_a"));
}

TEST_F(Windows, AMaskLetsThroughOnlyItsOwnCharacters)
{
    ScratchWindow::define("w_a", Window::Kind::separate, [](ScratchWindow& window) {
        window.setLayout(down({window.add<MaskEdit>("amount", "###.00"), window.add<MaskEdit>("day", "yyyy-mm-dd")}));
    });
    open("w_a");
    fill("amount", "1x234.567");
    // The digits 1, 2 and 3 fill the places before the point; x fits none and 4 finds no place
    // left. The point leads on to the decimals, which take 5 and 6 and drop 7.
    EXPECT_EQ(control<MaskEdit>("amount").value().text(), "123.56");
    fill("day", "20040231");
    // February has no 31st, so the full mask still yields null; the 29th below is accepted because
    // 2004 is a leap year.
    EXPECT_EQ(control<MaskEdit>("day").value(), Value());
    fill("day", "20040229");
    EXPECT_EQ(control<MaskEdit>("day").value().time().date, QDate(2004, 2, 29));
}

TEST_F(Windows, TheHarnessNoticesWhatAnOperatorCouldNotDo)
{
    define("w_a", Window::Kind::separate, [](Window&) { tell("提示", "surprise"); });
    open("w_a");
    // The box is expected by nobody, so the harness must report a failure, which this macro
    // catches and demands.
    EXPECT_NONFATAL_FAILURE(click("cb_1"), "unexpected box");
    control("cb_1").setEnabled(false);
    // A click on a disabled button does nothing and is no error; had it reached the handler, the
    // box would fail the test.
    click("cb_1");
    control("cb_1").hide();
    EXPECT_ANY_THROW(click("cb_1"));
}

} // namespace
