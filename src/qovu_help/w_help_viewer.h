#pragma once

#include "qovu_help/win_response.h"

#include <QTextBrowser>

/// Shows the operator's guide at the entry that the message text names. A `resource/help.html` in the working
/// folder takes the place of the program's own.
class w_help_viewer : public win_win {
public:
    w_help_viewer();

private:
    ControlOf<QTextBrowser>* page = add<ControlOf<QTextBrowser>>("page");
};
