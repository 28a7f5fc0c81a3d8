/*
 * Counts the process's live GDI objects: it follows the table pointer in the process environment
 * block and adds one for each entry whose type byte isn't 0.
 */
#pragma once

#include <windows.h>

#include <winternl.h>

// GetGuiResources returns 0 under Wine, so this reads the process's GDI handle table.
inline int LiveGdiObjects()
{
    constexpr size_t kTableInPeb = 0xF8;
    constexpr size_t kEntries = 65'536;
    constexpr size_t kEntrySize = 24;
    constexpr size_t kTypeInEntry = 14;

    PROCESS_BASIC_INFORMATION process{};
    NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &process, sizeof process, nullptr);
    const auto* const peb = reinterpret_cast<const BYTE*>(process.PebBaseAddress);
    const BYTE* const table = *reinterpret_cast<const BYTE* const*>(peb + kTableInPeb);
    int live = 0;
    // Entry 2, for example, has its type byte at 2 * 24 + 14 = 62.
    for (size_t entry = 0; entry < kEntries; ++entry)
        live += table[entry * kEntrySize + kTypeInEntry] != 0;
    return live;
}
