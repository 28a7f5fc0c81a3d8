#pragma once

#include "classlib/String.h"
#include "classlib/Win32.h"

#include <cstdint>
#include <memory>
#include <vector>

struct HandleCloser
{
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

// Shares reading and writing. Null on failure.
UniqueHandle OpenFileHandle(const wchar_t* path, DWORD access, DWORD disposition);

// Folders end with a backslash. A null module is the host's executable.
CString GetModuleFolder(HMODULE module);
const wchar_t* GetExeFolder();
const wchar_t* GetExeBaseName();

// Makes the folder and its missing parents. True only when the path was there already.
bool CreateFolderPath(const wchar_t* path);

struct FolderFileRecord
{
    CString path;
    DWORD size = 0; // 0 when not measured
    WORD date = 0;  // of the last write, in local time and MS-DOS form
    WORD time = 0;
};

bool FileRecordOlder(const FolderFileRecord& a, const FolderFileRecord& b);

struct FolderListing
{
    std::vector<FolderFileRecord> files; // oldest first
    std::uint64_t total = 0;
    bool timedOut = false; // sizes are measured for one second only, so the total may fall short
};

FolderListing ScanFolderFiles(const wchar_t* folder);

// Deletes the oldest files until the folder holds less than the limit; for three seconds at most, unless lifted.
void TrimFolder(const wchar_t* folder, unsigned limitMB, BOOL bNoTimeLimit);
void TrimFolderTimed(const wchar_t* folder, unsigned limitMB);
