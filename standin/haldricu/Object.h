#pragma once

struct CRuntimeClass
{
    const char* m_lpszClassName;
};

// An object that can name its class to another DLL, where the compiler's own type information is no help.
class CObject
{
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const = 0;
};
