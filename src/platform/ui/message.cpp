/*
 * Hands out one shared message through a replaceable pointer.
 */
#include "platform/ui/message.h"

namespace {

Message own_message;
Message* used_message = &own_message;

} // namespace

Message& window_message()
{
    return *used_message;
}

void use_message_object(Message& message)
{
    // Only the address is kept, so `message` must outlive its use.
    used_message = &message;
}
