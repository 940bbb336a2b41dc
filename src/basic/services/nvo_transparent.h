#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

/// Makes controls see-through in one colour: it hides a control and lays its image, less that colour, over the
/// parent. The parent owns the image, which therefore stays when the service is gone, until another takes its place.
///
/// Entries count from 1, in the order of the registrations. An index without an entry is an error.
class nvo_transparent {
public:
    nvo_transparent() = default;
    ~nvo_transparent();
    nvo_transparent(const nvo_transparent&) = delete;
    nvo_transparent& operator=(const nvo_transparent&) = delete;

    /// Registers and draws a control as it looks now. Answers 1; 0 when it is registered, -1 when it has no parent.
    int of_createtransparent(QWidget& source, const QColor& transparentcolor);
    int of_draw(int index);
    /// Lets go of an entry's image, which the service then draws no more.
    int of_release(int index);
    /// Draws every entry.
    void ue_paint();

private:
    class Overlay;
    struct str_transobject {
        QPointer<QWidget> source;
        QPointer<QWidget> overlay; ///< null once released
    };

    str_transobject& entry(int index) { return istr_objects.at(static_cast<std::size_t>(index - 1)); }

    std::vector<str_transobject> istr_objects; ///< the registered controls
};
