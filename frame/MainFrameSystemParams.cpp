// The main window follows a change of the system parameters.
#include "frame/MainFrame.h"

#include "base/FontMgr2.h"
#include "base/SysParam.h"
#include "frame/FrameMgr.h"
#include "html/NewsMessageBar.h"
#include "html/NoticeBar.h"

namespace {
const UINT kMsgColorSetChanged = 0x604;
const UINT kMsgRefreshOther = 0x609;
} // namespace

// The order matters: fonts, accelerators, hotkeys and settings are renewed first, so child windows
// already find them when the two messages at the end arrive.
void CMainFrame::ApplySystemParams()
{
    CString strTextFace;
    CString strDigitFace;
    GetSysParam()->GetFonts(strTextFace, strDigitFace);
    // An empty face name keeps the font in use.
    if (!strTextFace.IsEmpty())
        GetFontMgr2()->SetTextFace(strTextFace);
    if (!strDigitFace.IsEmpty())
        GetFontMgr2()->SetDigitFace(strDigitFace);
    ReloadAccelerators();
    if (CFrameMgr* pFrameMgr = GetFrameMgr())
        pFrameMgr->ReloadHotkeys();
    LoadSettings();
    if (m_pNoticeBar != nullptr)
        m_pNoticeBar->ResetColors();
    if (m_pNewsPopup != nullptr)
        m_pNewsPopup->ResetColors();
    // The last two arguments reach child windows at all depths, but only those with a permanent
    // MFC object.
    SendMessageToDescendants(kMsgColorSetChanged, 0, 0, TRUE, TRUE);
    SendMessageToDescendants(kMsgRefreshOther, 0, 0, TRUE, TRUE);
}
