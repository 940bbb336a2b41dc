#pragma once

#include "platform/ui/application.h"

/// Shows the wait pointer for as long as it lives. Guards do not nest: the end of any one brings the arrow back.
class u_mwait {
public:
    u_mwait() { Application::show_wait_pointer(); }
    ~u_mwait() { Application::end_wait_pointer(); }
    u_mwait(const u_mwait&) = delete;
    u_mwait& operator=(const u_mwait&) = delete;
};
