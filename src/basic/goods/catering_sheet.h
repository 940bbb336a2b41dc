#pragma once

#include "basic/templates/entry_sheet.h"

/// A sheet on which the catering side's base data are typed into lists, checked, saved and printed.
class CateringSheet : public EntrySheet {
protected:
    using EntrySheet::EntrySheet;

    /// No sorting or selecting, no focus rectangle, and the current row in blue.
    static void set_up_entry(u_mydatawindow& list);
    /// Hides the list's delete buttons when the venue has switched deleting off.
    static void obey_del_flag(Grid& list);
    /// Makes the button `b_1` delete the current row.
    static void delete_by_button(Grid& list);
    /// Gives F5 and Delete their work in a list. Neither reaches the cell.
    static void bind_keys(Grid& list, const std::function<void()>& reload, const std::function<void()>& remove);

    /// Saves a list whose changed rows have their codes; says nothing when no row has changed.
    static void save_coded_list(u_mydatawindow& list, const u_mydatawindow::Labelled& code);
    /// Looks for an empty or repeated code, or an empty `required` cell, in the changed rows from the last one up.
    static bool changed_rows_are_sound(u_mydatawindow& list, const u_mydatawindow::Labelled& code,
                                       const std::vector<u_mydatawindow::Labelled>& required = {});
    /// Makes `parent` the parent of every row. False at the first code that does not begin with it.
    static bool file_under(Grid& list, const QString& parent, const QString& code_column, const QString& parent_column);
    static void tell_saved(const Outcome& outcome);

    /// Prints at once on the ledger printer; without one, says so and lets the operator choose.
    void print_on_ledger(Grid& list, bool beeps_without_printer);
    static void tell_no_printer();
    static void beep_three_times();
};
