#include "platform/mfc/GdiObject.h"

#include <map>
#include <unordered_map>
#include <utility>

IMPLEMENT_DYNCREATE(CGdiObject, CObject)

namespace {

struct CGdiMaps {
    std::unordered_map<HGDIOBJ, CGdiObject*> permanent;
    std::map<std::pair<HGDIOBJ, CGdiObject* (*)()>, CGdiObject*> temporary;
    void DropTemporary()
    {
        auto temporaryObjects = std::move(temporary);
        temporary.clear();
        for (auto& [key, object] : temporaryObjects) {
            object->m_hObject = nullptr;
            delete object;
        }
    }
    ~CGdiMaps() { DropTemporary(); }
};

CGdiMaps& Maps()
{
    thread_local CGdiMaps maps;
    return maps;
}

CGdiObject* NewGdiObject()
{
    return new CGdiObject;
}

} // namespace

CGdiObject::CGdiObject() : m_hObject(nullptr) {}

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

CGdiObject* PASCAL CGdiObject::TempObject(HGDIOBJ hObject, CGdiObject* (*pfnNew)())
{
    if (hObject == nullptr)
        return nullptr;
    CGdiMaps& maps = Maps();
    if (auto it = maps.permanent.find(hObject); it != maps.permanent.end())
        return it->second;
    CGdiObject*& temp = maps.temporary[{hObject, pfnNew}];
    if (temp == nullptr) {
        temp = pfnNew();
        temp->m_hObject = hObject;
    }
    return temp;
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject)
{
    return TempObject(hObject, &NewGdiObject);
}

void PASCAL CGdiObject::DeleteTempMap()
{
    Maps().DropTemporary();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (hObject == nullptr || m_hObject != nullptr)
        return FALSE;
    m_hObject = hObject;
    Maps().permanent[hObject] = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    if (hObject != nullptr) {
        auto& permanent = Maps().permanent;
        auto it = permanent.find(hObject);
        if (it != permanent.end() && it->second == this)
            permanent.erase(it);
    }
    m_hObject = nullptr;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == nullptr)
        return FALSE;
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const { return ::GetObject(m_hObject, nCount, lpObject); }
UINT CGdiObject::GetObjectType() const { return static_cast<UINT>(::GetObjectType(m_hObject)); }
BOOL CGdiObject::CreateStockObject(int nIndex) { return Attach(::GetStockObject(nIndex)); }
BOOL CGdiObject::UnrealizeObject() { return ::UnrealizeObject(m_hObject); }
