#pragma once

#include "vorlink/Control.h"

#include <json/value.h>

#include <random>

// An endless, repeatable supply of replies that were once the sound one given.
class DamagedReplies
{
public:
    explicit DamagedReplies(unsigned seed) : m_random(seed) {}

    vorlink::Reply From(const std::string& sound);

private:
    size_t Below(size_t limit) { return m_random() % limit; }
    std::string Noise(size_t length);
    Json::Value AnyValue();
    void ReplaceSomeValues(Json::Value& value);
    std::optional<std::string> Damage(const std::string& sound);

    std::mt19937 m_random;
};
