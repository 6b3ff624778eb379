/*
 * Turns a flat item list into a head and named groups, edits them and turns them back into items.
 * Group membership is purely a matter of position in the flat form, so ToItems must write the head
 * first and each header directly before its codes. Methods that take a group index check it and
 * report a bad one by FALSE, null or an empty name, which lets callers pass a selection unchecked.
 */
#include "outside/muSymbol/SymbolListGroups.h"

#include <utility>

namespace {

// The lists file keeps items shorter than 20 bytes; a header adds its ':'.
const int kMaxNameBytes = 18;

} // namespace

// Items A, G:, B and C give a head of A and a group G holding B and C. A header with nothing after
// it stays as an empty group.
CSymbolListGroups::CSymbolListGroups(const std::vector<CString>& items)
{
    for (const CString& item : items) {
        const int nColon = item.Find(':');
        if (nColon >= 0) {
            CString strName = item;
            strName.Delete(nColon);
            m_groups.push_back({strName, {}});
        } else if (m_groups.empty()) {
            m_head.push_back(item);
        } else {
            m_groups.back().m_codes.push_back(item);
        }
    }
}

std::vector<CString> CSymbolListGroups::ToItems() const
{
    std::vector<CString> items = m_head;
    for (const CGroup& group : m_groups) {
        items.push_back(group.m_strName + ":");
        items.insert(items.end(), group.m_codes.begin(), group.m_codes.end());
    }
    return items;
}

CString CSymbolListGroups::GetName(int nGroup) const
{
    return nGroup >= 0 && nGroup < GetCount() ? m_groups[static_cast<size_t>(nGroup)].m_strName : CString();
}

const std::vector<CString>* CSymbolListGroups::GetCodes(int nGroup) const
{
    return const_cast<CSymbolListGroups*>(this)->Codes(nGroup);
}

// The pointer leads into m_head or an element of m_groups. Adding or deleting a group can
// invalidate it, so it should be used at once and not kept.
std::vector<CString>* CSymbolListGroups::Codes(int nGroup)
{
    if (nGroup == kHead)
        return &m_head;
    return nGroup >= 0 && nGroup < GetCount() ? &m_groups[static_cast<size_t>(nGroup)].m_codes : nullptr;
}

BOOL CSymbolListGroups::IsValidName(const CString& strName, int nExcept) const
{
    // 18 bytes and the ':' make 19, just under the limit of 20. A comma would split the header
    // when the items are joined into one string.
    if (strName.IsEmpty() || strName.GetLength() > kMaxNameBytes || strName.FindOneOf(":,") >= 0)
        return FALSE;
    for (int i = 0; i < GetCount(); ++i) {
        // Skipping nExcept lets a group be renamed to its own name in another case. Add passes
        // kHead, which matches no index, so it checks against every group.
        if (i != nExcept && m_groups[static_cast<size_t>(i)].m_strName.CompareNoCase(strName) == 0)
            return FALSE;
    }
    return TRUE;
}

BOOL CSymbolListGroups::Add(const CString& strName)
{
    if (!IsValidName(strName, kHead))
        return FALSE;
    m_groups.push_back({strName, {}});
    return TRUE;
}

BOOL CSymbolListGroups::AddCode(int nGroup, const CString& strCode)
{
    std::vector<CString>* pCodes = Codes(nGroup);
    if (pCodes == nullptr)
        return FALSE;
    pCodes->push_back(strCode);
    return TRUE;
}

BOOL CSymbolListGroups::Rename(int nGroup, const CString& strName)
{
    if (nGroup < 0 || nGroup >= GetCount() || !IsValidName(strName, nGroup))
        return FALSE;
    m_groups[static_cast<size_t>(nGroup)].m_strName = strName;
    return TRUE;
}

BOOL CSymbolListGroups::Delete(int nGroup)
{
    if (nGroup < 0 || nGroup >= GetCount())
        return FALSE;
    std::vector<CString> codes = std::move(m_groups[static_cast<size_t>(nGroup)].m_codes);
    // Never null here: nGroup is at least 0, so the index is at least -1, which is the head.
    std::vector<CString>& before = *Codes(nGroup - 1);
    before.insert(before.end(), codes.begin(), codes.end());
    m_groups.erase(m_groups.begin() + nGroup);
    return TRUE;
}

BOOL CSymbolListGroups::Move(int nGroup, int nStep)
{
    const int nTo = nGroup + nStep;
    // A step past either end is refused rather than wrapped, and the head takes no part in moves.
    if ((nStep != -1 && nStep != 1) || nGroup < 0 || nGroup >= GetCount() || nTo < 0 || nTo >= GetCount())
        return FALSE;
    std::swap(m_groups[static_cast<size_t>(nGroup)], m_groups[static_cast<size_t>(nTo)]);
    return TRUE;
}

BOOL CSymbolListGroups::MoveCode(int nFrom, int nCode, int nTo)
{
    std::vector<CString>* pFrom = Codes(nFrom);
    std::vector<CString>* pTo = Codes(nTo);
    if (pFrom == nullptr || pTo == nullptr || nFrom == nTo || nCode < 0 || nCode >= static_cast<int>(pFrom->size()))
        return FALSE;
    // Copied before the erase, after which nCode would name the following code or none.
    pTo->push_back((*pFrom)[static_cast<size_t>(nCode)]);
    pFrom->erase(pFrom->begin() + nCode);
    return TRUE;
}
