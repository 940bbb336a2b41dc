#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <type_traits>
#include <vector>

/// What the handlers that run were raised for, so that the report of an error that escapes them can name the window,
/// the object and the event.
class HandlerSource {
public:
    HandlerSource() = default;
    /// An event of `owner`: a window, a control, a set of rows or the program. It is looked at only when an error
    /// is reported, while the handler still runs.
    template<class Owner>
    HandlerSource(const Owner* owner, const char* event)
        : m_owner(owner), m_qobject_of(&qobject_of<Owner>), m_event(event)
    {
    }
    /// An event of something that is no Qt object, such as a menu item, or one whose owner may be gone by then.
    HandlerSource(QString window, QString object, QString event)
        : m_window(std::move(window)), m_object(std::move(object)), m_event_name(std::move(event))
    {
    }

    bool is_known() const { return m_owner || !m_event_name.isEmpty(); }
    /// The owner, where it is a Qt object; null otherwise.
    const QObject* owner() const { return m_owner ? m_qobject_of(m_owner) : nullptr; }
    /// Given in full by the second constructor; empty otherwise.
    const QString& window() const { return m_window; }
    const QString& object() const { return m_object; }
    QString event() const { return m_owner ? QString::fromUtf8(m_event) : m_event_name; }

private:
    template<class Owner>
    static const QObject* qobject_of(const void* owner)
    {
        if constexpr (std::is_polymorphic_v<Owner>)
            return dynamic_cast<const QObject*>(static_cast<const Owner*>(owner));
        else
            return nullptr;
    }

    const void* m_owner = nullptr;
    const QObject* (*m_qobject_of)(const void*) = nullptr;
    const char* m_event = "";
    QString m_window;
    QString m_object;
    QString m_event_name;
};

/// Runs `work` as a handler: what it throws goes to the application's system-error event and no further,
/// so nothing unwinds through Qt's loop. False when it did not run to its end.
///
/// The report names `source`; work that is no event's handler gives none, and then the report names the event
/// whose handler runs it, if any, or else what has the focus.
bool dispatch(const std::function<void()>& work, const HandlerSource& source = {});

/// Something that happens to a window, a control or a set of rows. Calling it raises it.
///
/// Handlers run in the order in which they were added: the class's, the placed control's, the descendant's.
/// A handler takes all the arguments or none, and may answer a number. The last answer counts, 0 by default.
template<class... Args>
class Event {
public:
    /// Declared as `Event<> clicked{this, "clicked"};` in the class that raises it.
    template<class Owner>
    Event(const Owner* owner, const char* name) : m_source(owner, name)
    {
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template<class Handler>
    void operator+=(Handler handler)
    {
        m_handlers.emplace_back([handler](int& answer, Args... args) mutable {
            if constexpr (std::is_invocable_v<Handler&, Args...>)
                call(handler, answer, args...);
            else
                call(handler, answer);
        });
    }

    /// Drops the inherited handlers, for a descendant that overrides them instead of extending them.
    void clear() { m_handlers.clear(); }
    bool has_handlers() const { return !m_handlers.empty(); }

    int operator()(Args... args) const
    {
        int answer = 0;
        if (m_handlers.empty())
            return answer;
        dispatch(
            [&] {
                for (std::size_t index = 0; index < m_handlers.size(); ++index)
                    m_handlers[index](answer, args...);
            },
            m_source);
        return answer;
    }

private:
    template<class Handler, class... Given>
    static void call(Handler& handler, int& answer, Given&... given)
    {
        using Answer = std::invoke_result_t<Handler&, Given&...>;
        if constexpr (std::is_arithmetic_v<Answer>)
            answer = static_cast<int>(handler(given...));
        else
            static_cast<void>(handler(given...));
    }

    HandlerSource m_source;
    std::vector<std::function<void(int&, Args...)>> m_handlers;
};
