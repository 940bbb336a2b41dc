#pragma once

#include "platform/ui/actions.h"
#include "velmora_manager/billing/console_window.h"

#include <optional>

/// The room-posting console: charges consumption to the hotel stay that holds a room, and checks it out room by room.
class w_velmora_gl : public ConsoleWindow {
public:
    w_velmora_gl();

    /// Builds the fee tree anew.
    void re_init() { m_fees->fill_tree("费用设置选择"); }

private:
    void arrange();
    void set_up_room_entry();

    void narrow_rooms();
    void place_rooms();
    /// A room of the list, as the cashier chose it.
    struct Room {
        QString code;
        QString number;
        QString typed; ///< what the room number entry held
    };
    void look_up_stay(const Room& room);
    /// Shows no stay, and reads the room's at the cashier's next step, unless the room number is typed anew.
    void lose_unread_stay(const Room& room, const Outcome& read);
    ReadAgain read_unread_stay();
    /// Looks up the stay of the room highlighted in the list, as Return and Tab do; answers whether one was.
    bool take_highlighted_room();
    void show_stay(const Bill& stay, bool is_group);

    bool may_charge_from_list(FeePicker::Route route);
    bool may_charge_from_tree();
    bool refuse_at_room_entry(const QString& text);

    void save();
    bool lines_name_their_room();
    void check_out_room();
    void cancel();
    /// Empties the entries and both grids. The stay remains the current one.
    void wf_reset();

    u_mydatawindow* dw_5 = add<u_mydatawindow>("dw_5", "dw_jf_any_display"); ///< the stay
    Label* st_3 = add<Label>("st_3");                                        ///< group or single guest
    u_singleedit* sle_1 = add<u_singleedit>("sle_1");                        ///< the room number
    u_mydatawindow* dw_2 = add<u_mydatawindow>("dw_2", "dw_jf_house_list");  ///< the rooms, hanging below it
    Label* st_2 = add<Label>("st_2", "房号：");
    Label* st_1 = add<Label>("st_1", "入住号：");
    u_singleedit* sle_2 = add<u_singleedit>("sle_2"); ///< the stay number; empty once the room number is edited

    Value in_iden = 0;                 ///< the room's stay; null while the room has none
    QString house_code;                ///< the room's code
    Bill m_bill;                       ///< the stay and room that the lines were looked up for, and keep
    std::optional<Room> m_unread_room; ///< the room whose stay could not be read, until it is read or another looked up
};
