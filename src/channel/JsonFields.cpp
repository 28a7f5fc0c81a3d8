#include "channel/JsonFields.h"

#include <json/reader.h>
#include <json/version.h>
#include <json/writer.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

// Other releases differ in what they take for an integer, in how they write texts and in how they refuse a reply.
static_assert(JSONCPP_VERSION_HEXA == 0x01090500, "the JSON helpers are written for JsonCpp 1.9.5");

namespace
{
const Json::Value& MemberOf(const Json::Value& obj, const char* key)
{
    return obj.isObject() ? obj[key] : Json::Value::nullSingleton();
}

bool CopyText(std::string_view text, char* buf, int size)
{
    if (size <= 0)
        return false;
    const size_t copied = text.copy(buf, size - 1);
    std::fill(buf + copied, buf + size, '\0');
    return copied == text.size();
}
} // namespace

bool JsonGetInt(const Json::Value& obj, const char* key, int* out)
{
    const Json::Value& member = MemberOf(obj, key);
    if (member.type() == Json::intValue && member.isInt()) // isInt alone also takes 7.0
        *out = member.asInt();
    else if (member.isString())
        *out = std::strtol(member.asCString(), nullptr, 10); // saturates, where atoi could wrap an error round to 0
    else
        return false;
    return true;
}

bool JsonGetString(const Json::Value& obj, const char* key, char* buf, int size)
{
    const Json::Value& member = MemberOf(obj, key);
    if (member.isString())
        CopyText(member.asCString(), buf, size);
    return member.isString();
}

bool JsonGetArray(const Json::Value& obj, const char* key, Json::Value* out)
{
    const Json::Value& member = MemberOf(obj, key);
    if (!member.isArray())
        return false;
    *out = member;
    return true;
}

void JsonSetInt(Json::Value& obj, const char* key, int value)
{
    obj[key] = value;
}

void JsonSetString(Json::Value& obj, const char* key, const char* value)
{
    obj[key] = value;
}

void JsonAppend(Json::Value& obj, const char* key, const Json::Value& value)
{
    obj[key].append(value);
}

bool JsonToText(const Json::Value& value, char* buf, int size)
{
    // Json::FastWriter would take code-page bytes for UTF-8 and escape them into nonsense.
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["commentStyle"] = "None";
    writer["emitUTF8"] = true;
    return CopyText(Json::writeString(writer, value) + '\n', buf, size);
}

bool JsonFromText(const char* text, Json::Value* root)
{
    if (!text || !*text)
        return false;
    try
    {
        Json::Value parsed;
        if (!Json::Reader().parse(text, parsed))
            return false;
        *root = std::move(parsed);
        return true;
    }
    catch (const Json::Exception&) // how the reader refuses deep nesting
    {
        return false;
    }
}
