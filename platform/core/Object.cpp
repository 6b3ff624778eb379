#include "platform/core/Object.h"

#include "platform/core/Archive.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace {

// Function-local, so that classes registering from static initialisers of
// any module find it constructed whatever the order of initialisation.
struct ClassTable {
    std::mutex lock;
    std::multimap<std::string, CRuntimeClass*, std::less<>> classes;
};

ClassTable& Table()
{
    static ClassTable table;
    return table;
}

// The longest class name an archive may name; longer ones are corrupt data.
constexpr WORD kMaxClassName = 64;

} // namespace

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) : m_pClass(pNewClass)
{
    ClassTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    table.classes.emplace(pNewClass->m_lpszClassName, pNewClass);
}

AFX_CLASSINIT::~AFX_CLASSINIT()
{
    ClassTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    auto [first, last] = table.classes.equal_range(m_pClass->m_lpszClassName);
    for (auto it = first; it != last; ++it) {
        if (it->second == m_pClass) {
            table.classes.erase(it);
            break;
        }
    }
}

CObject* CRuntimeClass::CreateObject()
{
    if (m_pfnCreateObject == NULL)
        return NULL;
    return (*m_pfnCreateObject)();
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* pClass = this; pClass != NULL; pClass = pClass->m_pBaseClass) {
        if (pClass == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (lpszClassName == NULL)
        return NULL;
    ClassTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    auto it = table.classes.find(std::string_view(lpszClassName));
    return it == table.classes.end() ? NULL : it->second;
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCSTR lpszClassName)
{
    CRuntimeClass* pClass = FromName(lpszClassName);
    return pClass == NULL ? NULL : pClass->CreateObject();
}

void CRuntimeClass::Store(CArchive& ar) const
{
    WORD nLen = static_cast<WORD>(std::strlen(m_lpszClassName));
    ar << static_cast<WORD>(m_wSchema & ~VERSIONABLE_SCHEMA);
    ar << nLen;
    ar.Write(m_lpszClassName, nLen);
}

CRuntimeClass* PASCAL CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum)
{
    WORD wSchema = 0;
    WORD nLen = 0;
    ar >> wSchema;
    ar >> nLen;
    char szClassName[kMaxClassName + 1];
    if (nLen > kMaxClassName || ar.Read(szClassName, nLen) != nLen)
        return NULL;
    szClassName[nLen] = '\0';
    if (pwSchemaNum != NULL)
        *pwSchemaNum = wSchema;
    return FromName(szClassName);
}

constinit const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, NULL, NULL};
static const AFX_CLASSINIT _init_CObject(RUNTIME_CLASS(CObject));

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CObject);
}

CRuntimeClass* PASCAL CObject::GetThisClass()
{
    return RUNTIME_CLASS(CObject);
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

void CObject::Serialize(CArchive&)
{
}

void CObject::AssertValid() const
{
}

void CObject::Dump(CDumpContext&) const
{
}

CObject* AFXAPI AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject)
{
    if (pObject != NULL && pObject->IsKindOf(pClass))
        return pObject;
    return NULL;
}
