#include "velmora/menus/main_menus.h"

#include "platform/ui/windows.h"
#include "velmora/menus/menu_design.h"
#include "velmora/shell/w_back.h"

namespace {

/// Closes the top sheet. With only the background left, the second request closes the frame.
MenuAction leaves_step_by_step()
{
    return [flag = std::make_shared<bool>(false)] {
        if (Window* sheet = top_working_sheet())
            sheet->close();
        else if (!top_sheet() || std::exchange(*flag, true))
            close_frame();
    };
}

} // namespace

std::unique_ptr<MenuItem> m_velmora_main_menu()
{
    const MenuEntry session = group("m_系统管理", "系统管理",
                                    {
                                        {"m_注销", "注销", log_off, 0, {"log_off", "注销", 1, true}},
                                        {"m_退出", "退出", close_frame, 0, {"exit", "退出", 5}},
                                    });
    MenuEntry inquiries = inquiry_group({
        switched_off({"m_当前入住客人查询", "当前入住客人查询", mf_open("w_kr_rz_inquire")}),
        switched_off({"m_客人停止计费查询", "客人停止计费查询", mf_open("w_stop_jf_inquire")}),
        switched_off({"m_-", "-"}),
    });
    inquiries.items.push_back(hidden({"m_免单金额统计", "免单金额统计"}));
    const std::vector<MenuEntry> groups{
        session,
        billing_group("w_velmora_gl_01", {"billing", "计费结帐", 2}, "收银员结算"),
        inquiries,
        base_data_group("基础设置", "计量单位设置"),
        maintenance_group(false),
        window_list_group(),
        help_group("在线帮助\tF1", Qt::Key_F1, {"online_help", "在线帮助", 4}),
    };
    return std::make_unique<MenuItem>(group("m_velmora_main_menu", {}, groups));
}

std::unique_ptr<MenuItem> m_velmora_main_menu_bak()
{
    const MenuEntry session = group("m_重新启动", "重新启动",
                                    {
                                        {"m_重新启动0", "重新启动", log_off, 0, {"restart", "", 1}},
                                        {"m_退出", "退出", leaves_step_by_step(), 0, {"exit", "", 3}},
                                    });
    const std::vector<MenuEntry> groups{
        session,
        billing_group("w_velmora_gl", {"room_posting", "", 2}, "操作员结帐"),
        inquiry_group({{"m_当前入住客人查询", "当前入住客人查询"}, {"m_客人停止计费查询", "客人停止计费查询"}}),
        window_list_group(),
        base_data_group("基础数据维护", "字典单位设置"),
        maintenance_group(true),
        help_group("在线帮助"),
    };
    return std::make_unique<MenuItem>(group("m_velmora_main_menu_bak", {}, groups));
}
