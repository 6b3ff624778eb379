/*
 * Runs the frame's modal settings dialogs and carries their results into the stored parameters and
 * the open windows. A handler first makes a modal guard and asks whether a dialog may be shown,
 * then fills the dialog from the current settings and takes changes over only after OK. The field
 * and symbol colours share one path: rows get default colours, the saved list is laid over them,
 * the dialog edits them, and they go back as one flat list before the frames reload. The log
 * viewer is simply passed on to the frame manager.
 */
#include "base/AppPaths.h"
#include "frame/MainFrame.h"

#include "base/AdapterAddressDlg.h"
#include "base/ColorSet.h"
#include "base/FieldColorDlg.h"
#include "base/ModalGuard.h"
#include "base/RiseFallColors.h"
#include "panes/news/NewsBarSetDlg.h"
#include "base/SymbolColorDlg.h"
#include "base/SysParam.h"
#include "frame/SysparamDlg.h"
#include "base/TextUtil.h"
#include "frame/FrameMgr.h"
#include "html/ColorConventionDlg.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "outside/muUtil/UIntArray2.h"
#include "quotedata/StockMgr.h"
#include "html/NewsBarHost.h"

#include <algorithm>
#include <vector>

namespace {

const int kPaletteSize = 64;
const UINT kMsgColorSetChanged = 0x604;

// The picker colours of one group: eight hues in eight shades, each group
// starting from another hue.
std::vector<COLORREF> PickerColors(int nGroup)
{
    static const COLORREF hues[8] = {RGB(255, 0, 0), RGB(255, 128, 0), RGB(255, 255, 0), RGB(0, 192, 0),
        RGB(0, 192, 192), RGB(0, 0, 255), RGB(128, 0, 192), RGB(128, 128, 128)};
    std::vector<COLORREF> colors;
    for (int shade = 0; shade < 8; ++shade) {
        for (int h = 0; h < 8; ++h) {
            // The step of three moves the starting hue: group 0 begins with red, group 1 with
            // RGB(0, 192, 0) and group 2 with RGB(128, 0, 192).
            const COLORREF hue = hues[(h + nGroup * 3) % 8];
            // Shade 3 leaves the hue as it is. A component of 0 becomes 191 in shade 0, and one of
            // 255 becomes 204 in shade 4 and 51 in shade 7.
            auto mix = [shade](int v) {
                // Shades 0 to 3 lighten towards white, 4 to 7 darken towards black.
                return shade < 4 ? v + (255 - v) * (3 - shade) / 4 : v * (8 - shade) / 5;
            };
            colors.push_back(RGB(mix(GetRValue(hue)), mix(GetGValue(hue)), mix(GetBValue(hue))));
        }
    }
    // White and black replace the lightest shade of the first hue and the darkest of the last, so
    // each group offers both.
    colors[0] = RGB(255, 255, 255);
    colors[kPaletteSize - 1] = RGB(0, 0, 0);
    return colors;
}

// Six values per row from the saved list; a list of another length is dropped.
void ReadSavedColors(const CString& strList, std::vector<ColorRow>& rows)
{
    CUIntArray2 values;
    // The rows are untouched when the list does not fit, so the defaults set by the caller stay.
    // Ten rows need exactly 60 values; a list saved with another number of rows is therefore
    // ignored as a whole.
    if (!values.FromString(strList) || values.GetSize() != 6 * static_cast<INT_PTR>(rows.size()))
        return;
    for (size_t i = 0; i < rows.size(); ++i) {
        for (int c = 0; c < 6; ++c)
            rows[i].colors[c] = values[static_cast<INT_PTR>(i * 6 + static_cast<size_t>(c))];
    }
}

// Writes the order that ReadSavedColors expects: colour c of row i lands at position i * 6 + c.
// Both must change together.
CString WriteColors(const std::vector<ColorRow>& rows)
{
    CUIntArray2 values;
    for (const ColorRow& row : rows) {
        for (DWORD clr : row.colors)
            values.Add(clr);
    }
    return values.ToString();
}

// Runs the dialog on the rows; TRUE with the edited rows after OK.
BOOL RunColorRows(CColorRowsDlg& dlg, std::vector<ColorRow>& rows, const COLORREF* defaults)
{
    // Without rows no dialog is shown, and the caller sees the same FALSE as after a cancel.
    if (rows.empty() || !dlg.SetRows(static_cast<int>(rows.size()), rows.data()))
        return FALSE;
    for (int c = 0; c < 6; ++c) {
        // Columns three apart share a palette: 0 and 3, 1 and 4, 2 and 5.
        const std::vector<COLORREF> palette = PickerColors(c % 3);
        dlg.SetPalette(c, static_cast<int>(palette.size()), palette.data(), defaults[c]);
    }
    if (dlg.DoModal() != IDOK)
        return FALSE;
    dlg.GetRows(static_cast<int>(rows.size()), rows.data());
    return TRUE;
}
} // namespace

void CMainFrame::OnFieldColors()
{
    // The guard is a local made before the check and lives until the handler returns, so it spans
    // the whole modal loop.
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    CMUTitleMgr* pTitles = g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
    CSysParam* pParams = GetSysParam();
    if (pTitles == NULL || pParams == NULL)
        return;
    std::vector<ColorRow> rows(static_cast<size_t>(pTitles->GetFieldCount()));
    for (size_t i = 0; i < rows.size(); ++i) {
        // Fields are numbered from 1 while the rows count from 0.
        rows[i].dwID = static_cast<DWORD>(i + 1);
        rows[i].strName = pTitles->GetFieldName(static_cast<int>(i + 1));
        // A field starts without a colour and stays so unless the saved list supplies one.
        for (DWORD& clr : rows[i].colors)
            clr = CLC_NOCOLOR;
    }
    ReadSavedColors(pParams->GetFieldColorList(), rows);
    const COLORREF defaults[6] = {CLC_NOCOLOR, CLC_NOCOLOR, CLC_NOCOLOR, CLC_NOCOLOR, CLC_NOCOLOR, CLC_NOCOLOR};
    CFieldColorDlg dlg(this, pTitles);
    if (!RunColorRows(dlg, rows, defaults))
        return;
    pParams->SetFieldColorList(WriteColors(rows));
    pParams->Save();
    if (CFrameMgr* pFrames = GetFrameMgr())
        pFrames->ReloadTitleColorsAll();
}

void CMainFrame::OnRiseFallColor()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this) || m_pColorSet == NULL)
        return;
    CColorConventionDlg dlg(this);
    if (CMUTitleMgr* pTitles = g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL) {
        // The lower bound of 0 matters because a negative count cast to size_t would ask for a
        // huge vector.
        std::vector<CFieldColorEntry> fields(static_cast<size_t>(std::max(0, pTitles->GetFieldCount())));
        for (size_t i = 0; i < fields.size(); ++i) {
            fields[i].m_nField = static_cast<int>(i + 1);
            fields[i].m_strName = pTitles->GetFieldName(fields[i].m_nField);
        }
        dlg.SetFieldList(static_cast<int>(fields.size()), fields.data());
    }
    const int nStyle = m_pColorSet->GetStyle();
    const COLORREF clrRise = m_pColorSet->GetColor(CRiseFallColors::RiseIndex);
    const COLORREF clrFall = m_pColorSet->GetColor(CRiseFallColors::FallIndex);
    for (int c = 0; c < 6; ++c) {
        const std::vector<COLORREF> palette = PickerColors(c % 3);
        dlg.SetPalette(c, static_cast<int>(palette.size()), palette.data(), CLC_NOCOLOR);
    }
    dlg.GetSwatch(0).SetColor(clrRise);
    dlg.GetSwatch(1).SetColor(clrFall);
    // Green for rise with red for fall selects GreenRed, and any pair other than the two standard
    // ones selects OwnPair. Red for rise with green for fall sets nothing and leaves the dialog's
    // initial convention.
    if (clrRise == RGB(0, 255, 0) && clrFall == RGB(255, 0, 0))
        dlg.SetConvention(CColorConventionDlg::GreenRed);
    else if (clrRise != RGB(255, 0, 0) || clrFall != RGB(0, 255, 0))
        dlg.SetConvention(CColorConventionDlg::OwnPair);
    if (dlg.DoModal() != IDOK)
        return;
    CString strRise;
    CString strFall;
    dlg.GetColorTexts(strRise, strFall);
    // The pair is saved under the style this window uses; if that fails, no window is touched.
    if (!CRiseFallColors::Save(nStyle, strRise, strFall))
        return;
    CFrameMgr* pFrames = GetFrameMgr();
    const int nFrames = pFrames != NULL ? pFrames->GetMainFrameCount() : 0;
    // With no frame manager or no frames counted, the loop still runs once, for this window.
    for (int i = 0; i < std::max(nFrames, 1); ++i) {
        CMainFrame* pFrame = pFrames != NULL && nFrames > 0 ? pFrames->GetMainFrameAt(i) : this;
        if (pFrame == NULL || pFrame->GetColorSet() == NULL || pFrame->GetSafeHwnd() == NULL)
            continue;
        // Each window selects its own current style again, which may differ from the style edited
        // here, before its child windows are told of the change.
        pFrame->GetColorSet()->SelectStyle(pFrame->GetColorSet()->GetStyle());
        pFrame->SendMessageToDescendants(kMsgColorSetChanged, 0, 0, TRUE, TRUE);
        pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
}

void CMainFrame::OnNewsBarSettings()
{
    CModalGuard guard;
    CNewsBarHost* pHost = CModalGuard::CanShowModal(this) ? GetNewsBar() : NULL;
    CNewsBarWnd* pBar = pHost != NULL ? pHost->GetNewsBarWnd() : NULL;
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL)
        return;
    CNewsBarSetDlg dlg(this);
    dlg.SetSettings(*pBar->GetSettings());
    if (dlg.DoModal() != IDOK)
        return;
    CNewsBarModeData settings;
    dlg.GetSettings(settings);
    // Before the bar was first shown nothing merges, so they go in by force.
    pHost->ApplyModeData(&settings, !pHost->IsShown());
}

void CMainFrame::OnSymbolColors()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    CSysParam* pParams = GetSysParam();
    const CPtrArray* pLists = CStockKey::GetInfoArray(MU_INFO_LISTS);
    if (pParams == NULL || pLists == NULL)
        return;
    COLORREF defaults[6];
    for (int c = 0; c < 6; ++c)
        defaults[c] = CColorSet::GetListSymbolColor(c);
    std::vector<ColorRow> rows(static_cast<size_t>(pLists->GetSize()));
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* pRecord = static_cast<const CStringArray*>(pLists->GetAt(static_cast<INT_PTR>(i)));
        // These IDs count from 0, unlike those of the field rows.
        rows[i].dwID = static_cast<DWORD>(i);
        // The second string of a record is its name, or the first when it has only one; an empty
        // record leaves the name blank.
        if (pRecord != NULL && pRecord->GetSize() > 0)
            rows[i].strName = pRecord->GetAt(pRecord->GetSize() > 1 ? 1 : 0);
        for (int c = 0; c < 6; ++c)
            rows[i].colors[c] = defaults[c];
    }
    ReadSavedColors(pParams->GetSymbolColorList(), rows);
    CSymbolColorDlg dlg(this, GetColorSet());
    if (!RunColorRows(dlg, rows, defaults))
        return;
    pParams->SetSymbolColorList(WriteColors(rows));
    pParams->Save();
    if (CFrameMgr* pFrames = GetFrameMgr())
        pFrames->ReloadInfoColorsAll();
}

void CMainFrame::OnAdapterAddresses()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    CAdapterAddressDlg dlg(this);
    dlg.DoModal();
}

void CMainFrame::OnSystemParams()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    CSysParam* pParams = GetSysParam();
    // Read before the dialog runs, so that a change of this choice can be noticed afterwards.
    const BOOL bByAccount = pParams->GetSaveSettingByAcc();
    CSysparamDlg dlg(LoadResString(SYSPARAMDLG_CAPTION), NULL);
    if (dlg.DoModal() != IDOK)
        return;
    CFrameMgr* pFrames = GetFrameMgr();
    // SendMessage returns only after the command has been handled, so the parameters are applied
    // before they are saved.
    if (pFrames != NULL)
        pFrames->SendMessage(WM_COMMAND, ID_ZUL_APPLYSYSPARAMS);
    pParams->Save();
    // The user's settings follow the choice: into the account's folder and
    // keys, or back to the shared ones.
    const BOOL bNowByAccount = pParams->GetSaveSettingByAcc();
    if (pFrames != NULL && bNowByAccount != bByAccount) {
        pFrames->CopyUserFolders(bNowByAccount);
        pFrames->CopyFrameSettings(bNowByAccount);
    }
    // The folder name changes only after the copying above, which thus runs under the former name.
    // It is set after each OK and is empty when settings are not kept by account or no stock
    // manager exists.
    GetAppPaths()->SetUserFolderName(
        bNowByAccount && g_pStockMgr != NULL ? g_pStockMgr->GetUserID() : CString());
}

void CMainFrame::OnLogViewer()
{
    if (CFrameMgr* pFrames = GetFrameMgr())
        pFrames->SendMessage(WM_COMMAND, ID_ZUL_LOGVIEWER);
}
