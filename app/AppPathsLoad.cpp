// The paths object's members that need the pages and the panes: the
// program's own resources, the default pane settings and the match report.
#include "base/AppPaths.h"

#include "app/muApp.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/layout/PageSet.h"
#include "pages/store/RcBlob.h"
#include "panes/PaneItem.h"
#include "panes/reports/MatchReportModeData.h"

namespace {
const CMULog s_log;
}

// Finds the resource by name in the module that holds the program's resources, and fails before
// the document is touched when it cannot be read.
BOOL CAppPaths::LoadXmlResource(CXmlDoc& doc, LPCTSTR lpszName)
{
    CMemFile file;
    if (!RcReadToMemFile(AfxGetResourceHandle(), lpszName, file))
        return FALSE;
    // The length is taken before Detach, which hands over the buffer and resets the memory file to
    // empty; asked afterwards, it would be 0.
    const UINT nSize = static_cast<UINT>(file.GetLength());
    // The file only lends the module's bytes.
    return doc.LoadBuffer(file.Detach(), nSize);
}

namespace {
// The unit def.xml was written in before it carried its version.
const int kOldDefaultItemVersion = 100;
}

// A root without a Version attribute reads as version 100. Versions from 100 to PAGESET_VERSION
// are accepted and passed on, so that the item can read the older layouts; 99 or a version above
// PAGESET_VERSION is logged and refused before the item is touched.
BOOL CAppPaths::ReadDefaultPaneItem(IAttrSet* pRoot, CPaneItem& item)
{
    if (pRoot == NULL)
        return FALSE;
    int nVersion = kOldDefaultItemVersion;
    CAttrSetHelper(pRoot).GetOptionalAttr("Version", nVersion, kOldDefaultItemVersion);
    if (nVersion < kOldDefaultItemVersion || nVersion > PAGESET_VERSION) {
        s_log(MULOG_LEVEL_ERROR).Write("CAppPaths::ReadDefaultPaneItem() - def.xml of version %d is not read",
            nVersion);
        return FALSE;
    }
    return item.LoadAllModes(pRoot, nVersion);
}

BOOL CAppPaths::WriteDefaultPaneItem(IAttrSet* pRoot, CPaneItem& item)
{
    // The version goes in first and must match the layout SaveAllModes is told to write, since
    // ReadDefaultPaneItem chooses the layout by that attribute. A null root stops the chain at
    // once.
    return pRoot != NULL && pRoot->SetAttr("Version", PAGESET_VERSION) && item.SaveAllModes(pRoot, PAGESET_VERSION);
}

// The result tells whether def.xml was used, not whether there is a default: on FALSE the shared
// item has still been replaced, by a fresh one with SetDefault applied.
BOOL CAppPaths::LoadDefaultPaneItem()
{
    CXmlDoc doc;
    BOOL bLoaded = FALSE;
    // The file is read into a local item, so the shared default is untouched until the whole read
    // has succeeded.
    CPaneItem item;
    if (LoadXmlFile(doc, GetDataFolder() + "\\def.xml")) {
        IAttrSet* pSet = CXmlAttrSet::Create(doc.GetRoot(), FALSE);
        bLoaded = ReadDefaultPaneItem(pSet, item);
        // The attribute set is released while the document it was created from is still alive, as
        // doc is destroyed only at the end of the method.
        if (pSet != NULL)
            pSet->Release();
    }
    if (bLoaded) {
        // This runs before the copy, so the shared item takes over each mode from PANE_MODE_FIRST
        // to PANE_MODE_LAST in its finished state.
        for (int nMode = PANE_MODE_FIRST; nMode <= PANE_MODE_LAST; ++nMode)
            item.CreateModeData(nMode);
        GetDefaultPaneItem()->CopyFrom(item);
        return TRUE;
    }
    // A file the item refuses counts as none: a half-read item is no default.
    CPaneItem fresh;
    fresh.SetDefault();
    GetDefaultPaneItem()->CopyFrom(fresh);
    return FALSE;
}

namespace {
// The XML header line, the document and a line end, saved whole.
BOOL WriteXmlWithHeader(const CString& strPath, const CXmlDoc& doc)
{
    CmuApp* pApp = GetMuApp();
    // Without an application object a plain UTF-8 header stands in, so saving does not depend on
    // one.
    CString strText = pApp != NULL ? pApp->GetXmlHeader() : CString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    strText += "\r\n" + doc.GetXML() + "\r\n";
    CFile file;
    CFileException error;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &error)) {
        _muSetErrException(&error);
        return FALSE;
    }
    try {
        file.Write(strText.GetString(), static_cast<UINT>(strText.GetLength()));
        file.Close();
    } catch (CFileException* pException) {
        _muSetErrException(pException);
        // MFC throws file exceptions by pointer, and the catcher has to delete them; the error is
        // recorded first, while the object still exists.
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}
}

BOOL CAppPaths::SaveDefaultPaneItem()
{
    CXmlDoc doc;
    // The bare element gives the attribute set a root to write on.
    if (!doc.LoadString("<Page/>"))
        return FALSE;
    IAttrSet* pSet = CXmlAttrSet::Create(doc.GetRoot(), TRUE);
    BOOL bWritten = WriteDefaultPaneItem(pSet, *GetDefaultPaneItem());
    if (pSet != NULL)
        pSet->Release();
    // A failed write to the document ends here, before the file is opened, so an existing def.xml
    // keeps its contents.
    if (!bWritten) {
        _muSetErrCode(35061, 0, 0);
        return FALSE;
    }
    ::CreateDirectory(GetDataFolder(), NULL);
    if (!WriteXmlWithHeader(GetDataFolder() + "\\def.xml", doc))
        return FALSE;
    // Reached only after the file has been written and closed.
    MUSCall("", -1, 14, "");
    return TRUE;
}

BOOL CAppPaths::LoadMatchReport(CMatchReportModeData* pSettings, CString& strName, CStringArray& accounts)
{
    CXmlDoc doc;
    if (pSettings == NULL || !LoadXmlFile(doc, GetDataFolder() + "\\MatchReport.xml"))
        return FALSE;
    IAttrSet* pSet = CXmlAttrSet::Create(doc.GetRoot(), FALSE);
    CAttrSetHelper helper(pSet);
    // Name and accounts are outputs, filled by ReadSettings; the null test comes first, so no
    // settings are read through a helper without a set.
    BOOL bRead = pSet != NULL && pSettings->ReadSettings(strName, accounts, helper);
    if (pSet != NULL)
        pSet->Release();
    return bRead;
}

BOOL CAppPaths::SaveMatchReport(CMatchReportModeData* pSettings, CStringArray& accounts)
{
    CXmlDoc doc;
    if (pSettings == NULL || !doc.LoadString("<MatchReport/>"))
        return FALSE;
    IAttrSet* pSet = CXmlAttrSet::Create(doc.GetRoot(), TRUE);
    CAttrSetHelper helper(pSet);
    BOOL bWritten = pSet != NULL && pSettings->WriteSettings(accounts, helper);
    if (pSet != NULL)
        pSet->Release();
    // As with the default pane item, a refusal sets the error code and leaves the existing file
    // alone.
    if (!bWritten) {
        _muSetErrCode(35061, 0, 0);
        return FALSE;
    }
    ::CreateDirectory(GetDataFolder(), NULL);
    return WriteXmlWithHeader(GetDataFolder() + "\\MatchReport.xml", doc);
}
