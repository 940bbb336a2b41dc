/*
 * Builds the main menus as nested MenuEntry values: group() holds a caption and its items, while
 * mf_open() and opens() turn a window name into an action that runs when the entry is chosen. An
 * entry that is not on offer passes through hidden() or switched_off() and so stays in the tree
 * under its id. The larger functions combine these pieces, with parameters for what differs from
 * menu to menu.
 */
#include "velmora/menus/menu_design.h"

#include "basic/globals.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/windows.h"
#include "velmora/functions/help.h"

MenuAction mf_open(const QString& window)
{
    // The name is captured by copy, because the action runs long after the caller's string may be
    // gone.
    return [window] { open_sheet(window); };
}

MenuAction opens(const QString& window)
{
    return [window] { open_window(window); };
}

void log_off()
{
    // This comes before the restart, which is the last thing this run is asked to do.
    sqlca().close();
    application().restart();
}

void close_frame()
{
    // Without a frame the lookup yields null and nothing happens.
    if (auto* frame = find_window<FrameWindow>())
        frame->close();
}

MenuEntry group(const QString& id, const QString& caption, std::vector<MenuEntry> items)
{
    return {.id = id, .caption = caption, .items = std::move(items)};
}

// Clears both flags, enabled here and visible in hidden(). The argument is a copy, so the caller's
// own entry keeps its state.
MenuEntry switched_off(MenuEntry entry)
{
    entry.enabled = false;
    return hidden(std::move(entry));
}

MenuEntry hidden(MenuEntry entry)
{
    entry.visible = false;
    return entry;
}

MenuEntry billing_group(const QString& console, const ToolbarButton& button, const QString& settlement_caption)
{
    return group("m_12", "夜总会管理",
                 {
                     {"m_14", "计费结帐\tF4", mf_open(console), Qt::Key_F4, button},
                     {"m_18", "结帐补打", mf_open("w_jz_dj_bd")},
                     {"m_16", "交接班", opens("w_change_shift")},
                     {"m_17", settlement_caption, mf_open("w_op_jz")},
                 });
}

MenuEntry inquiry_group(std::vector<MenuEntry> guest_inquiries)
{
    MenuEntry inquiries = group("m_15", "查询统计", std::move(guest_inquiries));
    inquiries.items.push_back({"m_19", "本操作员统计", mf_open("w_op_code_tj_report")});
    inquiries.items.push_back({"m_20", "操作员统计报表", mf_open("w_all_op_code_tj_report")});
    return inquiries;
}

MenuEntry base_data_group(const QString& caption, const QString& units_caption)
{
    return group("m_2", caption,
                 {
                     {"m_13", units_caption, mf_open("w_jl_unit")},
                     {"m_6", "字典维护", mf_open("w_velmora_dictionary")},
                 });
}

MenuEntry maintenance_group(bool with_tools)
{
    // Decides entry by entry: without the tools, m_3, m_7, m_9 and m_10 stay visible. The
    // separator m_-2 goes through it too, because it would otherwise stand directly before m_7
    // with nothing between them.
    const auto tool = [with_tools](const MenuEntry& entry) { return with_tools ? entry : switched_off(entry); };
    const ToolbarButton sql_button{"sql_console", "综合查询", 1, true, false};
    return group("m_1", "系统维护",
                 {
                     {"m_3", "口令修改", mf_open("w_change_pwd")},
                     tool({"m_4", "日志查询", mf_open("w_log")}),
                     tool({"m_5", "数据备份", opens("w_backup_sqlserver2000")}),
                     hidden({"m_数据删除", "数据删除"}),
                     tool({"m_-2", "-"}),
                     tool({"m_系统设置", "系统设置", opens("w_set_option")}),
                     {"m_7", "-"},
                     tool({"m_8", "执行SQL工具\tF9", mf_open("w_sql"), Qt::Key_F9, sql_button}),
                     {"m_9", "设置保护", opens("w_set_idle")},
                     {"m_10", "锁住系统", opens("w_idle")},
                     tool({"m_11", "打印机设置", opens("w_setprinter")}),
                 });
}

MenuEntry window_list_group()
{
    MenuEntry list = group("m_窗口列表", "窗口列表", {{"m_窗口列表0", "窗口列表"}});
    // Set afterwards, because group() fills in no more than id, caption and items.
    list.lists_sheets = true;
    return list;
}

MenuEntry help_group(const QString& caption, int shortcut, const ToolbarButton& button)
{
    return group("m_帮助", "帮助",
                 {
                     {"m_相关在线", "相关在线", opens("w_help_re_online")},
                     {"m_在线帮助", caption, [] { show_help("总目录"); }, shortcut, button},
                     {"m_许可协议", "许可协议", opens("w_help_consent")},
                     {"m_关于Hostavel", "关于Hostavel...", opens("w_help_copyright")},
                 });
}
