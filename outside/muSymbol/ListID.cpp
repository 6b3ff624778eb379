/*
 * Turns a list identifier into its text forms and back, and takes its name and codes from
 * CMUSymbolListMgr. The parsers find the type with TypeEnd and then store through SetData, which
 * also clears the name and codes; FromStringForList therefore reads the type and id first and puts
 * the name and codes in afterwards.
 */
#include "outside/muSymbol/ListID.h"

#include "outside/muSymbol/MUSymbolListMgr.h"

#include <cstdlib>

namespace {
// Where the leading type number of 1 to 4 digits ends at chEnd; -1 without one.
int TypeEnd(const CString& text, char chEnd)
{
    const int end = text.Find(chEnd);
    // "12:abc" gives 2, while ":abc" and "12345:a" give -1. Four digits at most keep atoi within
    // an int.
    if (end <= 0 || end > 4)
        return -1;
    for (int i = 0; i < end; i++) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
    }
    return end;
}
} // namespace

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
    // Type 0 is looked up among the user lists, but m_nType stays 0, so the text form does not
    // change.
    int type = m_nType == 0 ? MU_LIST_USER : m_nType;
    CString name;
    CString codes;
    if (!pMgr->GetListNameAndCodes(type, m_strID, name, codes))
        return FALSE;
    // Reached only when the list was found; a failed look-up keeps the earlier name and codes.
    m_strName = name;
    m_strList = codes;
    return TRUE;
}

BOOL CListID::SetNameAndList(LPCTSTR pszName, CMUSymbolListMgr* pMgr)
{
    if (pMgr == nullptr || pszName == nullptr || *pszName == '\0')
        return FALSE;
    const int type = m_nType == 0 ? MU_LIST_USER : m_nType;
    const CString id = pMgr->FindListIDByName(type, pszName);
    if (id.IsEmpty())
        return FALSE;
    m_strID = id;
    return SetNameAndList(pMgr);
}

void CListID::SetNameAndList(LPCTSTR pszName, LPCTSTR pszList)
{
    m_strName = pszName != nullptr ? pszName : "";
    m_strList = pszList != nullptr ? pszList : "";
}

CString CListID::GetString() const
{
    CString text;
    text.Format("%d:%s", m_nType, m_strID.GetString());
    return text;
}

BOOL CListID::FromString(LPCTSTR pszText)
{
    const CString text = pszText != nullptr ? pszText : "";
    const int colon = TypeEnd(text, ':');
    if (colon < 0)
        return FALSE;
    // The text carries no flag, so the current one is handed back in.
    SetData(atoi(text.Left(colon)), text.Mid(colon + 1), m_nFlag);
    return TRUE;
}

BOOL CListID::ConvertFromGroupID(LPCTSTR pszGroupID)
{
    const CString text = pszGroupID != nullptr ? pszGroupID : "";
    const int comma = TypeEnd(text, ',');
    // "2," is refused for want of an id; "2,G1,S1" gives type 2 and the id "G1,S1".
    if (comma < 0 || comma + 1 >= text.GetLength())
        return FALSE;
    SetData(atoi(text.Left(comma)), text.Mid(comma + 1), 1);
    return TRUE;
}

CString CListID::GetStringForList() const
{
    if (m_nType != MU_LIST_USER && m_nType != MU_LIST_TYPE6)
        return GetString();
    return GetString() + "|" + m_strName + "|" + m_strList;
}

BOOL CListID::FromStringForList(LPCTSTR pszText)
{
    const CString text = pszText != nullptr ? pszText : "";
    const int first = text.Find('|');
    if (!FromString(first < 0 ? text : text.Left(first)))
        return FALSE;
    if (first < 0)
        return TRUE;
    // Other types keep no name and codes: the whole text is their id.
    if (m_nType != MU_LIST_USER && m_nType != MU_LIST_TYPE6)
        return FromString(text);
    // "1:L1|Mine|A,B" gives the name "Mine" and the codes "A,B". Only the first two bars separate,
    // so later ones stay in the codes.
    const int second = text.Find('|', first + 1);
    if (second < 0) {
        m_strName = text.Mid(first + 1);
        return TRUE;
    }
    m_strName = text.Mid(first + 1, second - first - 1);
    m_strList = text.Mid(second + 1);
    return TRUE;
}

BOOL CListID::IsEqualGroup(const CListID& other) const
{
    auto groupOf = [](const CString& strID) {
        const int nComma = strID.Find(',');
        return nComma < 0 ? strID : strID.Left(nComma);
    };
    // "G1,S1" and "g1,S2" of one type are equal here, though operator== tells them apart.
    return m_nType == other.m_nType && groupOf(m_strID).CompareNoCase(groupOf(other.m_strID)) == 0;
}
