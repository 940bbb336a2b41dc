#pragma once

#include "basic/services/n_message.h"
#include "platform/database/connection.h"
#include "platform/ui/application.h"

class MenuItem;

/// The variables that all libraries share. Log-off resets them with one assignment.
struct Globals {
    n_message message;
    SystemError error;                  ///< the last error that no handler dealt with
    QString app_name = "夜总会";        ///< the module's name
    QString app_code = "07";            ///< the module's code within the suite
    QString gstruserid;                 ///< the id of the operator who is logged in
    QString gtrusername;                ///< his name
    QString gstrcomputer;               ///< the workstation's name
    QString gstrcurdate;                ///< the server's date at start-up, later the last time stamp issued
    Value d_start;                      ///< the server's time at the login
    QString unit_name;                  ///< the venue's name
    MenuItem* menu = nullptr;           ///< the running main menu
    std::int64_t g_time = 0;            ///< idle seconds until the screen locks; 0 for never
    QString del_flag;                   ///< "no" hides the delete buttons in grids
    std::map<int, QString> printerlist; ///< 1 the invoice printer, 2 the ledger printer
};

Globals& globals();

/// The one database connection.
Connection& sqlca();
