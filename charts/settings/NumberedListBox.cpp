#include "charts/settings/NumberedListBox.h"

#include <cstdlib>

namespace {

constexpr LONGLONG kNumberSeconds = 2;

} // namespace

void FormatNumberedItem(int nIndex, UINT nCount, CString& strText)
{
    const int nNumber = nIndex + 1;
    if (nNumber < 1 || static_cast<UINT>(nNumber) > nCount)
        return;
    CString strNumbered;
    strNumbered.Format("%-3d%s%s", nNumber, "  ", static_cast<LPCTSTR>(strText));
    strText = strNumbered;
}

BEGIN_MESSAGE_MAP(CNumberedListBox, CListBox)
    ON_WM_CHAR()
END_MESSAGE_MAP()

CNumberedListBox::CNumberedListBox() : m_timeNumberStart(0) {}

void CNumberedListBox::OnChar(UINT nChar, UINT, UINT)
{
    const CTime now = CTime::GetCurrentTime();
    if (nChar < '0' || nChar > '9')
        return;
    const char szDigit[2] = {static_cast<char>(nChar), '\0'};
    if (m_timeNumberStart.GetTime() >= now.GetTime() - kNumberSeconds) {
        m_strTyped += szDigit;
        while (!m_strTyped.IsEmpty() && std::atoi(m_strTyped) > GetCount())
            m_strTyped = m_strTyped.Mid(1);
    } else {
        m_strTyped = szDigit;
        m_timeNumberStart = now;
    }
    SetCurSel(std::atoi(m_strTyped) - 1);
    // The first digit tells the parent too, so what depends on the selection
    // follows it at once.
    if (CWnd* pParent = GetParent())
        pParent->PostMessage(WM_NUMBERED_LIST_TYPED, 0, 0);
}
