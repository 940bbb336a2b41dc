#pragma once

#include <QString>

#include <any>

/// What windows hand to one another: the parameter of an opening, or the result of a closing.
struct Message {
    QString text;
    std::any object;

    /// The object, if it is a `T`; otherwise an empty `T`. Grids travel as `Grid*`.
    template<class T>
    T object_as() const
    {
        const T* held = std::any_cast<T>(&object);
        return held ? *held : T{};
    }
};

/// The one message object of the program.
Message& window_message();
/// Lets the program keep the message object itself, in a class that adds to it.
void use_message_object(Message& message);
