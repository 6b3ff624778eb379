#include "pages/document/muDoc.h"

#include "base/FileUtil.h"
#include "base/FrameServices.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muRcFile/muRcFile.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/dialogs/SaveLayoutDlg.h"
#include "pages/layout/AttrSetPtr.h"
#include "pages/layout/PageSet.h"
#include "tools/PageArea.h"

namespace {
const UINT kErrBadXml = 35052;
const UINT kErrBadLayout = 35055;
const UINT kErrNoLayout = 35063;
const UINT kErrRcRead = 20003;
const UINT kMsgLayoutSaveFailed = 35045;

BOOL LoadAreaFrom(CXmlDoc& xml, CPageArea& area)
{
    CAttrSetPtr pRoot(CXmlAttrSet::Create(xml.GetRoot(), FALSE));
    if (pRoot == NULL || !area.Load(pRoot.get()) || !area.IsValid()) {
        muSetErrCode(kErrBadLayout);
        return FALSE;
    }
    return TRUE;
}

BOOL DrawArea(const CPageArea& area, HDC hDC, int x, int y, int cx, int cy)
{
    CDC* pDC = CDC::FromHandle(hDC);
    if (pDC == NULL)
        return FALSE;
    return area.DrawPreview(pDC, CRect(x, y, x + cx, y + cy));
}
} // namespace

CPageArea& CmuDoc::GetNewPageArea()
{
    static CPageArea s_area;
    return s_area;
}

BOOL CmuDoc::SaveLayoutFile(const CString& strPath)
{
    CPageLayout* pPage = m_pPageSet != NULL ? m_pPageSet->GetActivePage() : NULL;
    if (!IsPageAddress() || strPath.IsEmpty() || pPage == NULL) {
        muSetErrCode(kErrNoLayout);
        return FALSE;
    }
    CPageArea area;
    area.FromPageLayout(pPage);
    CXmlDoc xml;
    CAttrSetPtr pRoot(xml.LoadString("<Layout/>") ? CXmlAttrSet::Create(xml.GetRoot(), TRUE) : NULL);
    if (pRoot == NULL || !area.Save(pRoot.get())) {
        muSetErrCode(kErrNoLayout);
        return FALSE;
    }
    return WriteTextFile(strPath, XmlFileText(pRoot.get()));
}

BOOL CmuDoc::LoadLayoutFile(const CString& strPath, CPageArea& area)
{
    CFile test;
    CFileException error;
    if (!test.Open(strPath, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        muSetErrException(&error);
        return FALSE;
    }
    test.Close();
    CXmlDoc xml;
    if (!xml.LoadFile(strPath)) {
        muSetErrCode(kErrBadXml);
        return FALSE;
    }
    return LoadAreaFrom(xml, area);
}

BOOL CmuDoc::LoadLayoutFromRc(const CString& strName, CPageArea& area)
{
    CMemFile file;
    if (!muRcLoadFile(strName, file))
        return FALSE;
    CXmlDoc xml;
    if (!xml.LoadString(MemFileText(file))) {
        muSetErrCode(kErrRcRead);
        return FALSE;
    }
    return LoadAreaFrom(xml, area);
}

BOOL CmuDoc::DrawLayoutFile(const CString& strPath, HDC hDC, int x, int y, int cx, int cy)
{
    CPageArea area;
    return LoadLayoutFile(strPath, area) && DrawArea(area, hDC, x, y, cx, cy);
}

BOOL CmuDoc::DrawLayoutFromRc(const CString& strName, HDC hDC, int x, int y, int cx, int cy)
{
    CPageArea area;
    return LoadLayoutFromRc(strName, area) && DrawArea(area, hDC, x, y, cx, cy);
}

void CmuDoc::OnSaveLayout()
{
    CWnd* pMain = GetMainWnd();
    CString strPath;
    if (!CSaveLayoutDlg::AskLayoutFileName(pMain, strPath))
        return;
    muResetErrCode();
    if (!SaveLayoutFile(strPath)) {
        IFrameServices* pMgr = GetFrameServices();
        if (pMgr == NULL || !pMgr->IsExitUnattended())
            muShowMessage(pMain != NULL ? pMain->GetSafeHwnd() : NULL, kMsgLayoutSaveFailed, MB_OK,
                strPath.GetString(), (LPCTSTR)muGetErrString());
    }
}

void CmuDoc::OnUpdateSaveLayout(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsPageAddress());
}
