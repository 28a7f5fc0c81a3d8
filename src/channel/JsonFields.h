#pragma once

// Texts in requests and replies are bytes of a code page, and pass through here unchanged.
// The readers take any value at all: where there is no such member they return false and leave their output alone.

#include <json/value.h>

// A 32-bit integer, or a text's leading number.
bool JsonGetInt(const Json::Value& obj, const char* key, int* out);
// Cut to size - 1 bytes and terminated.
bool JsonGetString(const Json::Value& obj, const char* key, char* buf, int size);
bool JsonGetArray(const Json::Value& obj, const char* key, Json::Value* out);

void JsonSetInt(Json::Value& obj, const char* key, int value);
void JsonSetString(Json::Value& obj, const char* key, const char* value);
void JsonAppend(Json::Value& obj, const char* key, const Json::Value& value);

// Compact, keys ascending, one line feed at the end. False when the text had to be cut: it must not be sent.
[[nodiscard]] bool JsonToText(const Json::Value& value, char* buf, int size);
bool JsonFromText(const char* text, Json::Value* root);
