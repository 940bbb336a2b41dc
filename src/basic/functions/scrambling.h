#pragma once

#include "platform/values/value.h"

// A disguise that needs no key, and so protects nothing: operators' passwords are hashed instead
// (platform/system/password.h). Null gives null both ways.

/// Hides the first 40 GBK bytes of a text, padded if it is shorter, among 400 digits. Empty for the empty text.
Value make_password(const Value& str_password);
/// The 40 hidden bytes of such a form, with their padding. Empty when its checksum is wrong.
Value unmake_password(const Value& str_password);
