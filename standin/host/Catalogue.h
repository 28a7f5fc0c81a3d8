#pragma once

#include "Phrase.h"
#include "host/Exports.h"

#include <span>

struct CommandWindowName
{
    CommandType type;
    Phrase title;
};

struct Family
{
    Phrase title;
    std::span<const CommandWindowName> windows;
};

std::span<const Family> Families();

// Where a command type stands in Families().
struct CataloguePlace
{
    int family = 0;
    int window = 0;
};
CataloguePlace PlaceOf(CommandType type);
