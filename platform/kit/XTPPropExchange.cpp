#include "platform/kit/XTPPropExchange.h"

#include "platform/kit/XTPPropExchangeEnumerator.h"

IMPLEMENT_DYNAMIC(CXTPPropExchange, CObject)

CXTPPropExchange::~CXTPPropExchange() = default;

CXTPPropExchangeEnumerator* CXTPPropExchange::GetEnumerator(LPCTSTR lpszSection)
{
    return new CXTPPropExchangeEnumerator(this, lpszSection);
}

CRuntimeClass* CXTPPropExchange::FindRuntimeClass(LPCSTR lpszClassName) const
{
    return lpszClassName != nullptr && *lpszClassName != '\0' ? CRuntimeClass::FromName(lpszClassName) : nullptr;
}
