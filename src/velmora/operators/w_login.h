#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/edits.h"
#include "basic/controls/u_mydatawindow.h"
#include "basic/windows/w_transparent.h"

/// Asks who is at the workstation. It closes with an operator logged in, or ends the program.
class w_login : public w_transparent {
public:
    w_login();

private:
    void arrange();
    void accept_operator_id();
    void try_login();
    void refuse(const QString& reason);

    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1", "dw_login_bengjing"); // the picture and the labels
    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "&O 确定");
    Button* cb_2 = add<Button>("cb_2", "&Q 退出");
    u_singleedit* sle_userid = add<u_singleedit>("sle_userid");
    u_singleedit* sle_password = add<u_singleedit>("sle_password");
    QString m_initial_password;
    bool m_has_logged_in = false;
};

/// The login's background.
Layout dw_login_bengjing();
