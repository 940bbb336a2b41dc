/*
 * Enters this library's expression functions, layouts and windows under text names, from which
 * other code reaches them without including their headers. Part of the work is handed to the
 * registration functions of single folders, and the rest is listed here one by one. It has to run
 * before anything is looked up by these names, which is why the programs call register_libraries()
 * ahead of run().
 */
#include "velmora/library.h"

#include "platform/ui/windows.h"
#include "velmora/functions/global_functions.h"
#include "velmora/lock/w_idle.h"
#include "velmora/lock/w_set_idle.h"
#include "velmora/maintenance/w_backup.h"
#include "velmora/maintenance/w_backup_sqlserver2000.h"
#include "velmora/maintenance/w_backup_x.h"
#include "velmora/maintenance/w_delete_data.h"
#include "velmora/maintenance/w_log.h"
#include "velmora/maintenance/w_sql.h"
#include "velmora/operators/operator_list.h"
#include "velmora/operators/w_change_pwd.h"
#include "velmora/operators/w_login.h"
#include "velmora/operators/w_m_5_5_add_user_add_kf.h"
#include "velmora/rights/menu_rights.h"
#include "velmora/rights/w_qxz_menu.h"
#include "velmora/rights/w_singler_qx.h"
#include "velmora/rights/w_x_singler_qx.h"
#include "velmora/settings/settings.h"
#include "velmora/shell/w_back.h"
#include "velmora/shell/w_main_window.h"
#include "velmora/shell/w_system_error.h"
#include "velmora/startup/w_logo.h"

void register_velmora()
{
    // Lets layout expressions call functions such as get_op_code and trun_rmb.
    register_global_functions();
    register_grant_layouts();
    register_settings();
    // The string is what a lookup by name sees, not the C++ identifier beside it. Changing a
    // string means changing the places that use it too, and the compiler does not find them.
    register_layout("d_m_5_5_user_password", d_m_5_5_user_password);
    register_layout("d_qxz_menu_app_list", d_qxz_menu_app_list);
    register_layout("d_system_error", d_system_error);
    register_layout("dw_add_oper_kf_list", dw_add_oper_kf_list);
    register_layout("dw_benjing", dw_benjing);
    register_layout("dw_log", dw_log);
    register_layout("dw_login", dw_login);
    register_layout("dw_login_bengjing", dw_login_bengjing);
    // A new window needs a line here to be opened by name, and velmora-open refuses a name that
    // window_classes() does not list.
    register_window<w_back>("w_back");
    register_window<w_backup>("w_backup");
    register_window<w_backup_sqlserver2000>("w_backup_sqlserver2000");
    register_window<w_backup_x>("w_backup_x");
    register_window<w_change_pwd>("w_change_pwd");
    register_window<w_delete_data>("w_delete_data");
    register_window<w_idle>("w_idle");
    register_window<w_log>("w_log");
    register_window<w_login>("w_login");
    register_window<w_logo>("w_logo");
    register_window<w_m_5_5_add_user_add_kf>("w_m_5_5_add_user_add_kf");
    register_window<w_main_window>("w_main_window");
    // Unlike the other windows here, this one is registered with a second argument.
    register_window<w_qxz_menu>("w_qxz_menu", first_rights_group);
    register_window<w_set_idle>("w_set_idle");
    register_window<w_singler_qx>("w_singler_qx");
    register_window<w_sql>("w_sql");
    register_window<w_system_error>("w_system_error");
    register_window<w_x_singler_qx>("w_x_singler_qx");
}
