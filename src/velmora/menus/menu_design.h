#pragma once

#include "platform/ui/menu.h"

// The words in which the main menus are written down.

using MenuAction = std::function<void()>;

/// Opens a window inside the frame.
MenuAction mf_open(const QString& window);
/// Opens a window as its own kind says.
MenuAction opens(const QString& window);
/// Disconnects and starts again from the login, without a question and without a row in the work log.
void log_off();
/// Closes the frame, which asks first.
void close_frame();

MenuEntry group(const QString& id, const QString& caption, std::vector<MenuEntry> items);
/// Hidden and disabled. Rights only ever take away, so nobody gets such an item.
MenuEntry switched_off(MenuEntry entry);
MenuEntry hidden(MenuEntry entry);

// What both menus have in common.

/// Billing, which each menu does in its own console, and what follows it until the end of the shift.
MenuEntry billing_group(const QString& console, const ToolbarButton& button, const QString& settlement_caption);
/// `guest_inquiries`, then the settlement reports.
MenuEntry inquiry_group(std::vector<MenuEntry> guest_inquiries);
MenuEntry base_data_group(const QString& caption, const QString& units_caption);
/// Without `with_tools`, only the password and the screen lock are on offer.
MenuEntry maintenance_group(bool with_tools);
MenuEntry window_list_group();
MenuEntry help_group(const QString& caption, int shortcut = 0, const ToolbarButton& button = {});
