/*
 * Turns the record's fixed-size code and name fields into strings, ending at the first NUL or at
 * the field's end, so a completely filled field needs no terminator.
 */
#include "outside/muTrade/SymbolInfoFutOpt.h"

#include <cstring>

namespace {

CString FixedText(const char* psz, size_t nSize)
{
    return CString(psz, static_cast<int>(strnlen(psz, nSize)));
}

} // namespace

CString CSymbolInfoFutOpt::GetSymbolID() const
{
    return FixedText(m_info.m_szCode, sizeof(m_info.m_szCode));
}

CString CSymbolInfoFutOpt::GetName() const
{
    return FixedText(m_info.m_szName, sizeof(m_info.m_szName));
}
