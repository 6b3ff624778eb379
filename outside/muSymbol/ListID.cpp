#include "outside/muSymbol/ListID.h"

#include "outside/muSymbol/MUSymbolListMgr.h"

void CListID::SetData(int nType, LPCTSTR pszID, int nFlag)
{
    m_nType = nType;
    m_strID = pszID != nullptr ? pszID : "";
    m_nFlag = nFlag;
    m_strName.Empty();
    m_strList.Empty();
}

BOOL CListID::SetNameAndList(CMUSymbolListMgr* pMgr)
{
    if (pMgr == nullptr)
        return FALSE;
    int type = m_nType == 0 ? MU_LIST_USER : m_nType;
    CString name;
    CString codes;
    if (!pMgr->GetListNameAndCodes(type, m_strID, name, codes))
        return FALSE;
    m_strName = name;
    m_strList = codes;
    return TRUE;
}
