#pragma once

#include <functional>
#include <type_traits>
#include <vector>

/// Runs `work` as a handler: what it throws goes to the application's system-error event and no further,
/// so nothing unwinds through Qt's loop. False when it did not run to its end.
bool dispatch(const std::function<void()>& work);

/// Something that happens to a window, a control or a set of rows. Calling it raises it.
///
/// Handlers run in the order in which they were added: the class's, the placed control's, the descendant's.
/// A handler takes all the arguments or none, and may answer a number. The last answer counts, 0 by default.
template<class... Args>
class Event {
public:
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
        dispatch([&] {
            for (std::size_t index = 0; index < m_handlers.size(); ++index)
                m_handlers[index](answer, args...);
        });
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

    std::vector<std::function<void(int&, Args...)>> m_handlers;
};
