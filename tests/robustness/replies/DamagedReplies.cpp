#include "robustness/replies/DamagedReplies.h"

#include <json/reader.h>
#include <json/writer.h>

#include <climits>

namespace
{
std::string Write(const Json::Value& value)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value);
}
} // namespace

vorlink::Reply DamagedReplies::From(const std::string& sound)
{
    constexpr int kCodes[]{0, 0, 0, 0, 1, 5, -1, INT_MIN, 101, 110};
    const int code = kCodes[Below(std::size(kCodes))];
    return {code, Damage(sound)};
}

// Valid in no encoding, and with whatever a format or a parser might trip over.
std::string DamagedReplies::Noise(size_t length)
{
    std::string noise;
    while (noise.size() < length)
        noise += Below(8) ? std::string(1, static_cast<char>(1 + Below(255))) : "%s%n\\u\"/*";
    return noise;
}

Json::Value DamagedReplies::AnyValue()
{
    Json::Value list(Json::arrayValue);
    switch (Below(10))
    {
    case 0: return {};
    case 1: return true;
    case 2: return 7.5e300;
    case 3: return Below(2) ? INT_MIN : INT_MAX;
    case 4: return Json::Int64{1} << (31 + Below(32));
    case 5: return static_cast<int>(Below(20)) - 5;
    case 6: return std::to_string(m_random()) + std::to_string(Below(100));
    case 7: return Noise(Below(2) ? Below(10) : 250 + Below(1000));
    case 8: return Json::objectValue;
    default:
        while (Below(3))
            list.append(AnyValue());
        return list;
    }
}

void DamagedReplies::ReplaceSomeValues(Json::Value& value)
{
    for (Json::Value& part : value)
    {
        if (Below(4) == 0)
            part = AnyValue();
        else
            ReplaceSomeValues(part);
    }
}

std::optional<std::string> DamagedReplies::Damage(const std::string& sound)
{
    switch (Below(12))
    {
    case 0: return std::nullopt;
    case 1: return sound.substr(0, Below(sound.size()));
    case 2: return std::string(sound).replace(Below(sound.size()), Below(4), Noise(Below(4)));
    case 3: return Noise(Below(5000));
    case 4: return Write(AnyValue());
    case 5:
    {
        const size_t depth = Below(2000);
        return R"({"Item":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
    }
    default:
        Json::Value reply;
        Json::Reader().parse(sound, reply);
        ReplaceSomeValues(reply);
        if (Below(4) == 0)
            reply.removeMember("Error");
        return Write(reply);
    }
}
