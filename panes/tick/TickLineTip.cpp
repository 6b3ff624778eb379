/*
 * Supports tooltips on chart lines: a small box around the mouse is tested against line segments,
 * and a tooltip's request is traced to its tool and answered with text. The class keeps no state,
 * so the text buffers are the caller's.
 */
#include "panes/tick/TickLineTip.h"

#include "platform/controls/ToolTipControl.h"

#include <algorithm>
#include <cstring>

CRect CTickLineTip::TipRect(POINT pt)
{
    return CRect(pt.x - 1, pt.y - 1, pt.x + 1, pt.y + 1);
}

BOOL CTickLineTip::SegmentCrossesRect(POINT a, POINT b, RECT rc)
{
    const POINT corners[] = {{rc.left, rc.top}, {rc.right, rc.top}, {rc.left, rc.bottom}, {rc.right, rc.bottom}};
    int nSide = 0;
    for (const POINT& c : corners) {
        // The sign tells on which side of the line through a and b the corner lies; 64 bits keep
        // the products from overflowing.
        const long long s = static_cast<long long>(c.x - a.x) * (b.y - a.y)
            - static_cast<long long>(c.y - a.y) * (b.x - a.x);
        nSide += s > 0 ? 1 : s < 0 ? -1 : 0;
    }
    // For a line from (0,0) to (10,10), the box 20,0,22,2 gives +1 four times and is rejected,
    // while 4,4,6,6 gives 0, 1, -1, 0 and goes on.
    if (nSide == 4 || nSide == -4)
        return FALSE;
    return std::max(a.y, b.y) >= rc.top && rc.bottom >= std::min(a.y, b.y);
}

UINT_PTR CTickLineTip::NotifiedToolID(const NMHDR* pNMHDR)
{
    const UINT uFlags = pNMHDR->code == TTN_NEEDTEXTW ? reinterpret_cast<const TOOLTIPTEXTW*>(pNMHDR)->uFlags
                                                      : reinterpret_cast<const TOOLTIPTEXTA*>(pNMHDR)->uFlags;
    // With TTF_IDISHWND set, idFrom holds a window handle, so the id has to be fetched from that
    // window.
    if ((uFlags & TTF_IDISHWND) != 0)
        return static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom)));
    return pNMHDR->idFrom;
}

void CTickLineTip::AnswerText(NMHDR* pNMHDR, const CString& strText, std::unique_ptr<char[]>* pTextA,
    std::unique_ptr<WCHAR[]>* pTextW, LRESULT* pResult)
{
    HWND hTip = pNMHDR->hwndFrom;
    ::SendMessage(hTip, TTM_SETMAXTIPWIDTH, 0, 500);
    ::SetWindowLong(hTip, GWL_STYLE, ::GetWindowLong(hTip, GWL_STYLE) | TTS_NOPREFIX);
    pTextA->reset();
    if (pNMHDR->code == TTN_NEEDTEXTW) {
        // The length -1 counts the terminating null too. A failed conversion gives 0, and the one
        // zeroed character then serves as an empty text.
        const int nChars = ::MultiByteToWideChar(CP_ACP, 0, strText, -1, NULL, 0);
        pTextW->reset(new WCHAR[static_cast<size_t>(std::max(nChars, 1))]());
        ::MultiByteToWideChar(CP_ACP, 0, strText, -1, pTextW->get(), nChars);
        reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR)->lpszText = pTextW->get();
    } else {
        const size_t nLength = static_cast<size_t>(strText.GetLength());
        pTextA->reset(new char[nLength + 1]);
        memcpy(pTextA->get(), strText.GetString(), nLength + 1);
        reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR)->lpszText = pTextA->get();
    }
    *pResult = 0;
    ::SetWindowPos(hTip, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}
