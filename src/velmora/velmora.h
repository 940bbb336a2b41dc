#pragma once

#include "platform/system/workstation.h"
#include "platform/ui/application.h"

struct DatabaseAddress;

/// The night-club program: its road from the splash through the login to the frame, and its answers to idleness
/// and to errors. Every failure on that road shows its message and ends the program.
class velmora : public Application {
public:
    velmora();

    /// False when this user already runs the program in this working folder.
    bool is_only_copy() const { return m_instance.is_first(); }

private:
    void start_up();
    [[nodiscard]] bool init_set();
    void connect_to(const DatabaseAddress& address);
    void init_app();
    void refuse_suspended_module();
    [[noreturn]] void give_up(const QString& title, const QString& text);

    SingleInstance m_instance; ///< held across log-offs
};
