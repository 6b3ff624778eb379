// The COM shapes the system's automation clients call: GUIDs, IUnknown and
// IDispatch, BSTR, VARIANT and SAFEARRAY as far as those calls reach, and
// CoCreateInstance over a class table. Nothing registers a class but the
// program or a test that brings one, so creating any other class answers
// REGDB_E_CLASSNOTREG, as on a machine without it.
#pragma once

#include "platform/core/Types.h"

#include <cstring>

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
typedef GUID IID;
typedef GUID CLSID;
typedef const GUID& REFGUID;
typedef const IID& REFIID;
typedef const CLSID& REFCLSID;

inline bool IsEqualGUID(REFGUID a, REFGUID b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }
inline bool operator==(REFGUID a, REFGUID b) { return IsEqualGUID(a, b); }

#define REGDB_E_CLASSNOTREG ((HRESULT)0x80040154L)
#define CLASS_E_NOAGGREGATION ((HRESULT)0x80040110L)
#define CONNECT_E_NOCONNECTION ((HRESULT)0x80040200L)
#define DISP_E_MEMBERNOTFOUND ((HRESULT)0x80020003L)
#define CLSCTX_INPROC_SERVER 0x1
#define CLSCTX_LOCAL_SERVER 0x4
#define CLSCTX_SERVER (CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER)
#define CLSCTX_ALL CLSCTX_SERVER

extern const IID IID_IUnknown;
extern const IID IID_IDispatch;

class IUnknown {
public:
    virtual HRESULT QueryInterface(REFIID riid, void** ppvObject) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

// Texts as the automation calls pass them: UTF-8 here, length-prefixed
// buffers owned by whoever holds them.
typedef char* BSTR;
BSTR SysAllocString(const char* psz);
void SysFreeString(BSTR bstr);

typedef LONG DISPID;
typedef WORD VARTYPE;
#ifndef VT_EMPTY
#define VT_EMPTY 0
#endif
#ifndef VT_I4
#define VT_I4 3
#endif
#ifndef VT_BSTR
#define VT_BSTR 8
#endif
#define VT_BOOL 11
#define VT_UNKNOWN 13
#define VT_DISPATCH 9
#define VT_ARRAY 0x2000
#define VT_UI1 17
#define VT_BYREF 0x4000
#define VT_VARIANT 12
typedef short VARIANT_BOOL;
#define VARIANT_TRUE ((VARIANT_BOOL)-1)
#define VARIANT_FALSE ((VARIANT_BOOL)0)

class IDispatch;
struct SAFEARRAY;

struct VARIANT {
    VARTYPE vt;
    WORD wReserved[3];
    union {
        LONG lVal;
        VARIANT_BOOL boolVal;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        VARIANT* pvarVal;
    };
};
void VariantInit(VARIANT* pvar);
// Frees a text, an array or releases an interface it holds; then empty.
HRESULT VariantClear(VARIANT* pvar);

struct SAFEARRAYBOUND {
    ULONG cElements;
    LONG lLbound;
};
struct SAFEARRAY {
    USHORT cDims;
    ULONG cbElements;
    void* pvData;
    SAFEARRAYBOUND rgsabound[1];
};
// One dimension of bytes; NULL when out of memory.
SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lLbound, ULONG cElements);
HRESULT SafeArrayDestroy(SAFEARRAY* psa);

struct DISPPARAMS {
    VARIANT* rgvarg;
    DISPID* rgdispidNamedArgs;
    UINT cArgs;
    UINT cNamedArgs;
};
struct EXCEPINFO;
struct ITypeInfo;
typedef DWORD LCID;

class IDispatch : public IUnknown {
public:
    virtual HRESULT GetTypeInfoCount(UINT* pctinfo) = 0;
    virtual HRESULT GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) = 0;
    virtual HRESULT GetIDsOfNames(REFIID riid, char** rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId) = 0;
    virtual HRESULT Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
        VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) = 0;

protected:
    ~IDispatch() = default;
};

// Makes an object of a registered class, the interface asked for in *ppv.
typedef HRESULT (*ZUL_COM_FACTORY)(REFIID riid, void** ppv);
// FALSE when the class is registered already.
BOOL ZulRegisterComClass(REFCLSID rclsid, ZUL_COM_FACTORY pfnFactory);
void ZulRevokeComClass(REFCLSID rclsid);
HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, DWORD dwClsContext, REFIID riid, void** ppv);
