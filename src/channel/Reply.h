#pragma once

#include <json/value.h>

#include <optional>
#include <string>

// A member of a reply of any shape. Where there is none that can be used: the fallback, or no bytes.
int NumberIn(const Json::Value& record, const char* key, int fallback = 0);
std::string BytesIn(const Json::Value& record, const char* key, int maxBytes);

// A reply's "Error"; 0 when it has none that can be used.
int ErrorOf(const Json::Value& reply);

// The code that a command ended with: the reply's "Error" where a failure has one, else the library's own code,
// so that a failure never comes out as 0. Empty for a failure whose reply is missing or does not parse.
std::optional<int> OutcomeOf(int nErr, const char* pszJson);
