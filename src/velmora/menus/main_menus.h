#pragma once

#include "platform/ui/menu.h"

/// The frame's menu. Rights are granted to the identifiers of its items, so those never change.
std::unique_ptr<MenuItem> m_velmora_main_menu();

/// The menu of the room-posting console, with all maintenance tools on offer. No window carries it at present.
std::unique_ptr<MenuItem> m_velmora_main_menu_bak();
