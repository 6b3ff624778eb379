// The steps the account report windows share around their report grid:
// the bands' geometry, keyboard and scroll-bar scrolling, the follow-the-end
// state, buffered painting, fonts from the host, quote notices and the
// colour scheme of the main window.
#pragma once

#include "base/ReportColorScheme.h"
#include "platform/mfc.h"

#include <functional>
#include <memory>

class CAuthMatchReportCtrl;
class CMsgSymbol;
class COrderHelper;
class CReportDataBase;
class CReportFonts;
class CReportViewBase;
class CStockkeyPoolMgr;
class IMSGData;

// The band of n lines of height nLine with margin nMargin from the top (or
// the bottom) of *prcRest; a rectangle not higher than the band is all band.
CRect CutReportBand(CRect* prcRest, int nLines, int nLine, int nMargin, BOOL bBottom = FALSE);
// The argument of VEXAsyncTDFReady: the ready key and its end.
struct VEXParamAsyncTDFReady {
    char szKey[17];
};

// A ready notice of the query server: the pushed record's last line, "12"
// and the key of an answer, which is then fetched. FALSE for another line
// or a key the query server does not take.
BOOL TakeReadyNotice(const CMsgSymbol* pSymbol);
// A field of a request record: zeroed, then at most nSize - 1 characters.
void CopyReportField(char* pField, size_t nSize, const CString& str);
// The title band (a line of the bold fonts) and the information band of
// nInfoLines from the top of rcClient less a 2-pixel margin; *prcRest is
// what is left. Returns the height of a line of the report fonts.
int CutReportTopBands(CWnd* pWnd, const CReportFonts* pFonts, const CRect& rcClient, int nInfoLines, CRect* prcTitle,
    CRect* prcInfo, CRect* prcRest);
// Page, end (with bEnds), line and column keys scroll pTarget; others do nothing.
void ScrollReportByKey(CWnd* pTarget, UINT nChar, BOOL bEnds = TRUE);
// The window lays itself out again at its size, once the font change is in.
void PostReportResize(CWnd* pWnd);
// The window's own scroll bar moves the grid.
void ScrollReportBar(CWnd* pTarget, UINT nSBCode, UINT nPos);
// After the grid scrolled: at its last page it follows the end (SB_BOTTOM,
// -1), else it keeps its position.
void TrackReportScroll(CAuthMatchReportCtrl* pReport, UINT* pnScrollCode, short* pnScrollPos);
void ClearReportScrollInfo(CAuthMatchReportCtrl* pReport);
// pDraw draws the whole client area into a memory DC, copied on screen.
void PaintReportBuffered(CWnd* pWnd, const std::function<void(CDC*)>& pDraw);
// The host's faces and size for every font pair; FALSE without a host.
BOOL LoadReportFonts(CReportViewBase* pHost, CReportFonts* pFonts);
// The grid's caption and text fonts from the window's text font.
BOOL ApplyReportTextFont(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts);
// A quote notice (0x464) of a pool symbol: the key's quote updated and,
// when the kind shows the symbol, its rows (*pbShown then TRUE); FALSE for
// another notice.
BOOL TakeReportQuote(WPARAM wParam, LPARAM lParam, CStockkeyPoolMgr* pPool, CReportDataBase* pData,
    COrderHelper* pHelper, ColorSchemePtr pColors, BOOL* pbShown);
// A message result's status block (records held, last sequence, the day)
// into the helper; nothing for a result without one.
void TakeReportMsgStatus(IMSGData* pData, COrderHelper* pHelper);
// The main window's report colour scheme into pColors, the kind and the grid.
void ApplyReportColorScheme(CWnd* pWnd, CAuthMatchReportCtrl* pReport, CReportDataBase* pData, ColorSchemePtr pColors,
    int nBackColor);
