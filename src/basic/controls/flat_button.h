#pragma once

#include "platform/ui/control.h"

/// A button without an edge at rest: raised under the pointer, and sunken while it is pressed or checked.
/// Its owner adds the action to `lbuttonup`, which a release outside the button does not raise.
class FlatButton : public Composite {
public:
    enum class Look { flat, raised, sunken };

    FlatButton();

    bool checked = false; ///< written by of_setchecked()

    void of_setchecked(bool is_checked);
    /// Shows a look; a checked button never goes flat.
    void of_highlight(Look look);
    Look look() const { return m_look; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow_pointer(bool is_inside);

    Look m_look = Look::flat;
};
