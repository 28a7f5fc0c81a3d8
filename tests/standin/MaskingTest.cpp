#include "host/Masking.h"

#include <gtest/gtest.h>

TEST(Masking, HidesThePasswordWhateverItContainsAndNothingElse)
{
    for (const std::string password : {"", "secret", R"(a\"b\",\"c)", R"(ends in \\)", "},;", R"(\"DIPWD\":\"x)",
                                       "\xB1\\\\" /* a double-byte character that ends in a backslash */})
        EXPECT_EQ(MaskPasswords(R"({"DINA":"a","DIPWD":")" + password + R"(","TCP":"80"})"),
                  R"({"DINA":"a","DIPWD":"******","TCP":"80"})");

    EXPECT_EQ(MaskPasswords(R"({"DIPWD":"cut sho\)"), R"({"DIPWD":"******)");
    EXPECT_EQ(MaskPasswords(R"({"AUT":"code"})"), R"({"AUT":"******"})");

    const std::string quoted = R"({"TEXT":"\"DIPWD\":\"x\""})";
    EXPECT_EQ(MaskPasswords(quoted), quoted);
}
