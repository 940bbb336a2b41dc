#pragma once

#include "platform/ui/tree.h"

class RowSet;

/// A tree that fills itself from rows which name their parent's key.
class n_tree : public Tree {
public:
    explicit n_tree(const QStringList& pictures = {});

    Event<> ue_postopen{
        this, "ue_postopen"}; ///< raised by `constructor`; empties the tree and the four names, for the window to set

    QString lable;              ///< the label of the root item
    QString data_father_column; ///< the column with a row's parent key, which is empty at the top level
    QString data_column;        ///< the column with its own key, which becomes the item's data
    QString display_column;     ///< the column with its label

    void clear() { remove_all(); }
    /// Names the rows to fill from. They stay the window's.
    void set_dw(RowSet& dw_retr) { dw_retrieve = &dw_retr; }
    /// Builds the tree anew: the root, and under it all rows, whatever their filter. That filter is dropped.
    void set_tree_retrieve();
    /// Puts the rows whose parent key is `str_father` under `parent`, with all below them. False when there are none.
    bool set_tree_retrieve_round(RowSet& rows, const QString& str_father, TreeHandle parent);
    /// "yes" gives the items of levels 3 and 4 picture 1, for chosen; "no" turns that picture into picture 2.
    void all_choose(const QString& yes_no);
    void wf_tree_expand() { expandAll(); }
    /// A hook for descendants.
    virtual void get_tree_data() {}

private:
    RowSet* dw_retrieve = nullptr; ///< the rows given to set_dw()
};
