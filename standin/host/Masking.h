#pragma once

#include <string>
#include <string_view>

// A request body with its dial-up password replaced by stars that tell nothing of its length.
// It works on the bytes, which are in no known code page and need not be whole JSON.
inline std::string MaskPasswords(std::string body)
{
    constexpr std::string_view kOpening = R"("DIPWD":")";
    for (size_t key = body.find(kOpening); key != std::string::npos; key = body.find(kOpening, key + 1))
    {
        const size_t first = key + kOpening.size();
        size_t end = first;
        while (end < body.size() && body[end] != '"')
            end += body[end] == '\\' ? 2 : 1;
        body.replace(first, end - first, "******");
    }
    return body;
}
