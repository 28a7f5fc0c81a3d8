#include "channel/JsonFields.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace
{
Json::Value Parse(const std::string& text)
{
    Json::Value root;
    EXPECT_TRUE(JsonFromText(text.c_str(), &root)) << text;
    return root;
}
} // namespace

TEST(JsonFields, AnIntegerIsANumberOrATextAndNothingElse)
{
    constexpr int kUntouched = 99;
    const std::pair<const char*, std::optional<int>> cases[]{
        {R"({"k":-7})", -7},
        {R"({"k":" 12th"})", 12},
        {R"({"k":"letters"})", 0},
        {R"({"k":"4294967296"})", INT_MAX},
        {R"({"k":7.0})", {}},
        {R"({"k":2147483648})", {}},
        {R"({"k":-2147483649})", {}},
        {R"({"k":true})", {}},
        {R"({"other":1} // a comment)", {}},
        {R"([{"k":1}])", {}},
        {"5", {}},
    };
    for (const auto& [text, expected] : cases)
    {
        int value = kUntouched;
        EXPECT_EQ(JsonGetInt(Parse(text), "k", &value), expected.has_value()) << text;
        EXPECT_EQ(value, expected.value_or(kUntouched)) << text;
    }
}

TEST(JsonFields, TextsAndArraysAreReadOnlyFromTheirOwnKind)
{
    const Json::Value reply = Parse(R"({"text":"abcdefghij","list":[1,2]})");
    char text[8] = "before";
    Json::Value list;

    EXPECT_FALSE(JsonGetString(reply, "list", text, sizeof text));
    EXPECT_FALSE(JsonGetString(reply["list"][0], "text", text, sizeof text));
    EXPECT_STREQ(text, "before");
    EXPECT_TRUE(JsonGetString(reply, "text", text, sizeof text));
    EXPECT_STREQ(text, "abcdefg");

    EXPECT_FALSE(JsonGetArray(reply, "text", &list));
    EXPECT_FALSE(JsonGetArray(reply["list"], "list", &list));
    EXPECT_TRUE(JsonGetArray(reply, "list", &list));
    EXPECT_EQ(list.size(), 2U);
}

TEST(JsonFields, WhatDoesNotParseIsRefused)
{
    Json::Value root = 1;
    EXPECT_FALSE(JsonFromText(nullptr, &root));
    for (const std::string& text : {std::string(), std::string("no JSON"), std::string(R"({"Error":)"),
                                    std::string(100'000, '[') + std::string(100'000, ']')})
        EXPECT_FALSE(JsonFromText(text.c_str(), &root));
    EXPECT_EQ(root, 1);
}

TEST(JsonFields, CodePageBytesLeaveUnchangedAndKeysAscend)
{
    const char* const bytes = "\xD6\xD0\xCE\xC4\x81\x5C\r\n"; // the third character ends in a backslash's byte
    Json::Value body, item;
    JsonSetString(body, "b", bytes);
    JsonSetInt(item, "n", -1);
    JsonAppend(body, "a", item);
    JsonSetInt(body, "Z", 1);

    char text[64];
    ASSERT_TRUE(JsonToText(body, text, sizeof text));
    EXPECT_STREQ(text, "{\"Z\":1,\"a\":[{\"n\":-1}],\"b\":\"\xD6\xD0\xCE\xC4\x81\\\\\\r\\n\"}\n");
    EXPECT_EQ(Parse(text)["b"], bytes);
}

TEST(JsonFields, ACutTextIsTerminatedAndOwnedUpTo)
{
    Json::Value body;
    JsonSetInt(body, "k", 1);
    char text[9];
    EXPECT_TRUE(JsonToText(body, text, 9));
    EXPECT_FALSE(JsonToText(body, text, 8));
    EXPECT_STREQ(text, R"({"k":1})");
}
