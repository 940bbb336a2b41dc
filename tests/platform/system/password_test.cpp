/*
 * Checks passwords against salted Argon2id hashes and against values stored as plain text.
 */
#include "platform/system/password.h"

#include <gtest/gtest.h>

namespace {

TEST(Passwords, AHashIsSaltedAndOpensOnlyToItsPassword)
{
    const QString stored = Password::hash("口令1");
    EXPECT_TRUE(stored.startsWith("$argon2id$"));
    EXPECT_NE(stored, Password::hash("口令1"));
    EXPECT_TRUE(Password::verify("口令1", stored));
    EXPECT_FALSE(Password::verify("口令2", stored));
    // A value in hash form must not be compared as plain text, or the hash would serve as its own
    // password.
    EXPECT_FALSE(Password::verify(stored, stored));
}

TEST(Passwords, OneThatAnotherModuleStoredAsItIsMustMatchExactly)
{
    EXPECT_TRUE(Password::verify("Abc", "Abc"));
    EXPECT_FALSE(Password::verify("abc", "Abc"));
    EXPECT_FALSE(Password::verify("", "Abc"));
}

} // namespace
