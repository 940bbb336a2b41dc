#pragma once

#include "velmora/rights/operator_rights_window.h"

/// Grants an operator items of the running menu. A login does not apply these grants.
class w_singler_qx : public OperatorRightsWindow {
public:
    w_singler_qx();

private:
    bool show_grants() override { return wf_grant_menu(set_userid); }
    GrantSet stored_grants() const override;
    void report_not_erased(const QString& error_text) override;
};
