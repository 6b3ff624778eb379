/*
 * Brings an address, a new page or a copied page set into a child slot of the main window.
 * OpenInSlot resolves the slot and then hands over to CreateInSlot when it has no frame, or to
 * ReuseDocument when it has one. OpenPageSet works only on an active slot that already holds a
 * page document. SetMainFrame has to be called first, as OpenInSlot and OpenPageSet return NULL
 * without a main window.
 */
#include "pages/document/PageDocTemplate.h"

#include "base/MainWindow.h"
#include "outside/muCommon/muCommon.h"
#include "pages/document/muDoc.h"

IMPLEMENT_DYNAMIC(CPageDocTemplate, CMultiDocTemplate)

namespace {
// "page://" alone asks for a new page in the slot.
const char kNewPageAddress[] = "page://";
// The flag that keeps an address out of the recent files.
const int kFlagNoRecent = 4;
// Why a slot took no page, for the box that says so.
const UINT kErrNoActiveSlot = 35064;
const UINT kErrSlotNotShown = 35065;
const UINT kErrSlotWithoutPage = 35066;
const UINT kErrNoPageWindow = 35067;
const UINT kErrNewPageRefused = 35068;

// Sets the error code and returns NULL, so a refusal is one return statement.
CDocument* Failed(UINT nCode)
{
    muSetErrCode(nCode);
    return NULL;
}
}

CPageDocTemplate::CPageDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
    CRuntimeClass* pViewClass)
    : CMultiDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_nNewSlotID(-1), m_pMainFrame(NULL)
{
}

CDocument* CPageDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL)
{
    return OpenInSlot(lpszPathName, -1, 0);
}

CDocument* CPageDocTemplate::OpenInSlot(LPCTSTR lpszAddress, int nSlot, int nFlags)
{
    if (m_pMainFrame == NULL)
        return Failed(kErrNoPageWindow);
    if (nSlot == -1)
        nSlot = m_pMainFrame->GetActiveChildID();
    if (nSlot < 0)
        return Failed(kErrNoActiveSlot);
    CMDIChildWnd* pChild = m_pMainFrame->FindChildFrame(nSlot);
    if (pChild == NULL)
        return CreateInSlot(lpszAddress, nSlot);
    // The slot is brought to the front before its document is touched, so a refused activation
    // leaves the page as it was.
    if (!m_pMainFrame->ActivateChild(nSlot, TRUE, TRUE))
        return Failed(kErrSlotNotShown);
    auto* pDoc = dynamic_cast<CmuDoc*>(pChild->GetActiveDocument());
    return pDoc != NULL ? ReuseDocument(lpszAddress, pDoc, nFlags) : Failed(kErrSlotWithoutPage);
}

CDocument* CPageDocTemplate::CreateInSlot(LPCTSTR lpszAddress, int nSlot)
{
    CDocument* pDoc = CreateNewDocument();
    if (pDoc == NULL)
        return Failed(kErrNoPageWindow);
    BOOL bAutoDelete = pDoc->m_bAutoDelete;
    // With automatic deletion on, a frame that fails halfway would take the document with it when
    // its view goes, and the delete below would free it twice.
    pDoc->m_bAutoDelete = FALSE;
    m_nNewSlotID = nSlot;
    CFrameWnd* pFrame = CreateNewFrame(pDoc, NULL);
    m_nNewSlotID = -1;
    pDoc->m_bAutoDelete = bAutoDelete;
    if (pFrame == NULL) {
        delete pDoc;
        return Failed(kErrNoPageWindow);
    }
    if (lpszAddress != NULL && *lpszAddress != '\0') {
        CWaitCursor wait;
        if (!pDoc->OnOpenDocument(lpszAddress)) {
            // No delete here: automatic deletion is on again, so the document goes with its last
            // view when the frame is destroyed. OnOpenDocument has already set the error code.
            pFrame->DestroyWindow();
            return NULL;
        }
        pDoc->SetPathName(lpszAddress, TRUE);
    } else {
        SetDefaultTitle(pDoc);
        if (!pDoc->OnNewDocument()) {
            pFrame->DestroyWindow();
            return Failed(kErrNewPageRefused);
        }
        ++m_nUntitledCount;
    }
    InitialUpdateFrame(pFrame, pDoc, TRUE);
    return pDoc;
}

// A failed open keeps what the slot showed before.
CDocument* CPageDocTemplate::ReuseDocument(LPCTSTR lpszAddress, CmuDoc* pDoc, int nFlags)
{
    // Has to come first, while the document still holds the page being left.
    pDoc->SaveNavState();
    CString strAddress = lpszAddress != NULL ? lpszAddress : "";
    if (!strAddress.IsEmpty() && strAddress != kNewPageAddress) {
        CWaitCursor wait;
        if (!pDoc->OnOpenDocument(strAddress))
            return NULL;
        // The second argument adds the address to the recent files. Flags of 13 (8 + 4 + 1)
        // contain 4, so it is FALSE for them.
        pDoc->SetPathName(strAddress, (nFlags & kFlagNoRecent) == 0);
    } else if (!pDoc->OnNewDocument()) {
        return Failed(kErrNewPageRefused);
    }
    // The views already exist, so they are initialised again through the first view's frame to
    // show the new contents.
    POSITION pos = pDoc->GetFirstViewPosition();
    CView* pView = pos != NULL ? pDoc->GetNextView(pos) : NULL;
    if (pView != NULL && pView->GetParentFrame() != NULL)
        InitialUpdateFrame(pView->GetParentFrame(), pDoc, TRUE);
    return pDoc;
}

CFrameWnd* CPageDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    if (m_pFrameClass == NULL)
        return NULL;
    // The context tells the frame which view class to create and which document to attach it to
    // while LoadFrame runs.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    auto* pFrame = static_cast<CFrameWnd*>(m_pFrameClass->CreateObject());
    if (pFrame == NULL)
        return NULL;
    // A frame whose window failed has deleted itself.
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, GetFrameWndOf(m_pMainFrame), &context))
        return NULL;
    return pFrame;
}

void CPageDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    auto* pDoc = dynamic_cast<CmuDoc*>(pDocument);
    if (pDoc == NULL) {
        CMultiDocTemplate::SetDefaultTitle(pDocument);
        return;
    }
    pDoc->SetTitle(CmuDoc::MakeNewPageName());
    // Level 0 clears the modified state even without force. A document that has no page set yet
    // ignores the call.
    pDoc->SetModifiedLevel(0, TRUE, FALSE);
}

CDocument* CPageDocTemplate::OpenPageSet(const CPageSet& set)
{
    if (m_pMainFrame == NULL)
        return NULL;
    int nSlot = m_pMainFrame->GetActiveChildID();
    CMDIChildWnd* pChild = nSlot >= 0 ? m_pMainFrame->FindChildFrame(nSlot) : NULL;
    if (pChild == NULL || !m_pMainFrame->ActivateChild(nSlot, TRUE, TRUE))
        return NULL;
    auto* pDoc = dynamic_cast<CmuDoc*>(pChild->GetActiveDocument());
    if (pDoc == NULL)
        return NULL;
    pDoc->SaveNavState();
    // TakePageSet gives no title, so the new name is set here, after the old page's state was
    // kept.
    SetDefaultTitle(pDoc);
    if (!pDoc->TakePageSet(set))
        return NULL;
    InitialUpdateFrame(pChild, pDoc, TRUE);
    return pDoc;
}
