#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <map>
#include <optional>

/// Gives controls their tips. A tool is a rectangle of a control with a text, and lives as long as this object.
class nca_tooltips : public QObject {
public:
    // The flags of addtool().
    static constexpr int ttf_centertip = 2;      ///< the tip stands under the middle of the tool
    static constexpr int ttf_rtlreading = 4;     ///< its text reads from right to left
    static constexpr int ttf_subclass = 16;      ///< the tool follows the pointer without relaymsg()
    static constexpr int ttf_track = 32;         ///< the tip is shown by settrack() alone
    static constexpr int ttf_absolute = 128;     ///< accepted: a tracking tip always goes by settipposition()
    static constexpr int ttf_transparent = 256;  ///< accepted: a click always puts a tip away
    static constexpr int ttf_di_setitem = 32768; ///< accepted: a text is always kept

    ~nca_tooltips() override;

    /// Makes the whole control, at its present size, a tool with at most 80 GBK bytes of `tiptext`.
    /// Answers the tool's id, or -1 after a message when there is no control.
    int addtool(QWidget* object, const QString& tiptext, int flags);
    /// Takes at most 255 GBK bytes of the text.
    void settiptext(const QWidget* object, int uid, const QString& tiptext);
    /// In the control's pixels; the right and bottom edges lie outside.
    void updatetiprect(const QWidget* object, int uid, int left, int top, int right, int bottom);
    void setfont(const QFont& font);
    /// Called from a control's `mousemove`: its tips may show until the pointer leaves it.
    void relaymsg(QWidget* object) { m_relayed = object; }

    /// Shows or hides a tool's tip, wherever the pointer is.
    void settrack(const QWidget* object, int uid, bool status);
    /// Where on the screen that tip stands.
    void settipposition(int x, int y);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    struct Tool {
        QPointer<QWidget> control;
        QRect area;
        QString text;
        int flags = 0;
    };

    Tool* find_tool(const QWidget* object, int uid);
    bool show_tip_at(const QWidget* object, QPoint pointer);
    void show_tracking_tip();
    QString markup_of(const Tool& tool) const;

    int toolid = 1; ///< the id of the next tool
    std::map<int, Tool> m_tools;
    std::optional<QFont> m_font;
    QPointer<QWidget> m_relayed;
    int m_tracked_id = 0;
    QPoint m_track_position;
};
