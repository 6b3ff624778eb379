#include "frame/WarningPopup.h"

#include "app/MucMgr.h"
#include "frame/FrameMgr.h"
#include "frame/PopupPlacement.h"

#include <cstdlib>

namespace {
const UINT kWarningPrefix = 64966;
const UINT kWarningRaised = 64910;
const UINT kWarningCleared = 64902;
const UINT kWarningOther = 64960;
const CSize kPopupSize(240, 80);
const int kMargin = 8;
}

CString CWarningPopup::TextOf(int nType, int nFlag)
{
    if (nType < 1 || nType > 4)
        return LoadResString(kWarningOther);
    return LoadResString(kWarningPrefix + static_cast<UINT>(nType - 1))
        + LoadResString(nFlag != 0 ? kWarningRaised : kWarningCleared);
}

BOOL CWarningPopup::Show(const WARNINGRECORD& warning, CWnd* pParent)
{
    Close();
    m_strText = TextOf(std::atoi(warning.strType), std::atoi(warning.strFlag));
    m_popup.RemoveAllItems();
    CRect rcText(kMargin, kMargin, kPopupSize.cx - kMargin, kPopupSize.cy - kMargin);
    m_popup.AddItem(new CXTPPopupItem(rcText, m_strText));
    return ShowPopupInCorner(m_popup, kPopupSize, pParent);
}

BOOL CWarningPopup::IsShown() const
{
    return m_popup.GetPopupState() != xtpPopupStateClosed;
}

void CWarningPopup::Close()
{
    if (IsShown())
        m_popup.Close();
}
