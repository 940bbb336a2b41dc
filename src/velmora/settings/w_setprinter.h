#pragma once

#include "basic/controls/buttons.h"
#include "basic/windows/w_center_small.h"
#include "platform/ui/mask_edit.h"

/// Chooses the invoice printer and the ledger printer, their papers, and which of them is the default.
class w_setprinter : public w_center_small {
public:
    w_setprinter();

private:
    /// The controls of one printer. Sizes are tenths of a millimetre.
    struct Section {
        int number;
        QString kind;
        DropDownList* printers;
        RadioButton* is_default;
        MaskEdit* length;
        MaskEdit* width;

        QString name() const { return printers->currentText().trimmed(); }
    };

    void load();
    void confirm();
    static bool has_valid_sizes(const Section& section);
    void set_paper(const Section& section, int& paper);

    Section m_invoice{invoice_printer,
                      "发票",
                      add<DropDownList>("ddlb_1"),
                      add<RadioButton>("rb_1", "缺省"),
                      add<MaskEdit>("em_paper_high_fp", "####.00"),
                      add<MaskEdit>("em_paper_width_fp", "####.00")};
    Section m_ledger{ledger_printer,
                     "帐页",
                     add<DropDownList>("ddlb_2"),
                     add<RadioButton>("rb_2", "缺省"),
                     add<MaskEdit>("em_paper_high_zy", "####.00"),
                     add<MaskEdit>("em_paper_width_zy", "####.00")};
    Button* cb_1 = add<Button>("cb_1", "确定(&S)");
    u_myclosebutton* cb_2 = add<u_myclosebutton>("cb_2");
};
