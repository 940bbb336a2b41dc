#include "basic/globals.h"

Globals& globals()
{
    static Globals variables;
    use_message_object(variables.message);
    return variables;
}

Connection& sqlca()
{
    static Connection connection;
    return connection;
}
