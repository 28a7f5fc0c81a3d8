#pragma once

#include <string>
#include <string_view>

// A request body with its dial-up password and authentication code replaced by stars that tell nothing of their
// length. It works on the bytes, which are in no known code page and need not be whole JSON.
inline std::string MaskPasswords(std::string body)
{
    for (const std::string_view opening : {R"("DIPWD":")", R"("AUT":")"})
    {
        for (size_t key = body.find(opening); key != std::string::npos; key = body.find(opening, key + 1))
        {
            const size_t first = key + opening.size();
            size_t end = first;
            while (end < body.size() && body[end] != '"')
                end += body[end] == '\\' ? 2 : 1;
            body.replace(first, end - first, "******");
        }
    }
    return body;
}
