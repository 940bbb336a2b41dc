#pragma once

#include <utility>
#include <variant>

/// What a command made, or why it made nothing. `T` and `Error` are different types.
template<class T, class Error>
class [[nodiscard]] Result {
public:
    Result(T value) : m_data(std::move(value)) {}     // NOLINT(google-explicit-constructor)
    Result(Error error) : m_data(std::move(error)) {} // NOLINT(google-explicit-constructor)

    explicit operator bool() const { return m_data.index() == 0; }
    const T& operator*() const { return std::get<0>(m_data); }
    const T* operator->() const { return &**this; }
    const Error& error() const { return std::get<1>(m_data); }

private:
    std::variant<T, Error> m_data;
};
