#include "trade/ViewStateStore.h"

void CViewState::Reset()
{
    m_strData.Empty();
    m_strAccount.Empty();
    m_nFilter = kNoFilter;
    m_tmStart = SYSTEMTIME {};
    m_tmEnd = SYSTEMTIME {};
}

CString CViewState::MakeKey(const CString& strName, int nNumber1, int nNumber2)
{
    CString strKey;
    strKey.Format("%s|%d|%d", (LPCTSTR)strName, nNumber1, nNumber2);
    return strKey;
}

std::vector<CViewState*> CViewStateStore::FindAll(const CString& strName) const
{
    const CString strPrefix = strName + "|";
    std::vector<CViewState*> found;
    for (const auto& pState : m_states)
        if (pState->GetKey().Left(strPrefix.GetLength()) == strPrefix)
            found.push_back(pState.get());
    return found;
}

CViewState* CViewStateStore::Find(const CString& strKey) const
{
    for (const auto& pState : m_states)
        if (pState->GetKey() == strKey)
            return pState.get();
    return nullptr;
}

CViewState* CViewStateStore::Add(const CString& strKey)
{
    if (CViewState* pState = Find(strKey))
        return pState;
    m_states.push_back(std::make_unique<CViewState>(strKey));
    return m_states.back().get();
}
