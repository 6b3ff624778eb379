// What the tick charts' line tips share: the few pixels under the mouse a
// line must touch, and whether a segment of a line touches them.
#pragma once

#include "platform/afx.h"
#include "platform/core/Rect.h"
#include "platform/mfc.h"

#include <memory>

class CTickLineTip {
public:
    // The 2 x 2 pixels around the mouse, right and bottom edges excluded.
    static CRect TipRect(POINT pt);
    // FALSE when rc's four corners lie strictly on one side of the straight
    // line through a and b, or rc lies wholly above or below both points;
    // the segment's horizontal extent is not tested.
    static BOOL SegmentCrossesRect(POINT a, POINT b, RECT rc);
    // The id of the tool a TTN_NEEDTEXT notification asks about.
    static UINT_PTR NotifiedToolID(const NMHDR* pNMHDR);
    // The names, one a line, become the notification's text: the tip wraps
    // at 500 pixels and shows an ampersand as itself. The buffers stay with
    // the window, since the tip reads them after the handler returns.
    static void AnswerText(NMHDR* pNMHDR, const CString& strText, std::unique_ptr<char[]>* pTextA,
        std::unique_ptr<WCHAR[]>* pTextW, LRESULT* pResult);
};
