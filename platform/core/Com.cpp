#include "platform/core/Com.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

namespace {

struct ClassEntry {
    CLSID clsid;
    ZUL_COM_FACTORY pfnFactory;
};

std::mutex& TableLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<ClassEntry>& Table()
{
    static std::vector<ClassEntry> table;
    return table;
}

} // namespace

BSTR SysAllocString(const char* psz)
{
    const size_t nLength = psz != NULL ? std::strlen(psz) : 0;
    auto* pBlock = static_cast<char*>(std::malloc(sizeof(UINT) + nLength + 1));
    if (pBlock == NULL)
        return NULL;
    const UINT nBytes = static_cast<UINT>(nLength);
    std::memcpy(pBlock, &nBytes, sizeof nBytes);
    if (nLength != 0)
        std::memcpy(pBlock + sizeof(UINT), psz, nLength);
    pBlock[sizeof(UINT) + nLength] = '\0';
    return pBlock + sizeof(UINT);
}

void SysFreeString(BSTR bstr)
{
    if (bstr != NULL)
        std::free(bstr - sizeof(UINT));
}

void VariantInit(VARIANT* pvar)
{
    if (pvar != NULL)
        std::memset(pvar, 0, sizeof *pvar);
}

HRESULT VariantClear(VARIANT* pvar)
{
    if (pvar == NULL)
        return E_INVALIDARG;
    if (pvar->vt == VT_BSTR)
        SysFreeString(pvar->bstrVal);
    else if ((pvar->vt == VT_UNKNOWN || pvar->vt == VT_DISPATCH) && pvar->punkVal != NULL)
        pvar->punkVal->Release();
    else if ((pvar->vt & VT_ARRAY) != 0)
        SafeArrayDestroy(pvar->parray);
    VariantInit(pvar);
    return S_OK;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE, LONG lLbound, ULONG cElements)
{
    auto* psa = new (std::nothrow) SAFEARRAY {};
    if (psa == NULL)
        return NULL;
    psa->cDims = 1;
    psa->cbElements = 1;
    psa->rgsabound[0] = {cElements, lLbound};
    if (cElements != 0) {
        psa->pvData = std::calloc(cElements, 1);
        if (psa->pvData == NULL) {
            delete psa;
            return NULL;
        }
    }
    return psa;
}

HRESULT SafeArrayDestroy(SAFEARRAY* psa)
{
    if (psa == NULL)
        return S_OK;
    std::free(psa->pvData);
    delete psa;
    return S_OK;
}

BOOL ZulRegisterComClass(REFCLSID rclsid, ZUL_COM_FACTORY pfnFactory)
{
    std::lock_guard<std::mutex> lock(TableLock());
    for (const ClassEntry& entry : Table()) {
        if (entry.clsid == rclsid)
            return FALSE;
    }
    Table().push_back({rclsid, pfnFactory});
    return TRUE;
}

void ZulRevokeComClass(REFCLSID rclsid)
{
    std::lock_guard<std::mutex> lock(TableLock());
    std::vector<ClassEntry>& table = Table();
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (it->clsid == rclsid) {
            table.erase(it);
            return;
        }
    }
}

HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, DWORD, REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    *ppv = NULL;
    if (pUnkOuter != NULL)
        return CLASS_E_NOAGGREGATION;
    ZUL_COM_FACTORY pfnFactory = NULL;
    {
        std::lock_guard<std::mutex> lock(TableLock());
        for (const ClassEntry& entry : Table()) {
            if (entry.clsid == rclsid)
                pfnFactory = entry.pfnFactory;
        }
    }
    return pfnFactory != NULL ? pfnFactory(riid, ppv) : REGDB_E_CLASSNOTREG;
}
