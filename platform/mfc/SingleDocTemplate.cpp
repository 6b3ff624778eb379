/*
 * Keeps one document per template and opens files into it. OpenDocumentFile either reuses the
 * remembered document, with the frame of its first view, or creates both; it then loads or resets
 * the document and runs the frame's initial update. The remembered pointer is set by AddDocument
 * and cleared by RemoveDocument, so both must see the document for reuse and enumeration to work.
 */
#include "platform/mfc/SingleDocTemplate.h"

#include "platform/mfc/Document.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/mfc/View.h"
#include "platform/mfc/WinApp.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
    CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_pOnlyDoc(nullptr)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    if (m_pOnlyDoc != nullptr)
        CDocTemplate::RemoveDocument(m_pOnlyDoc);
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    // Removing some other document leaves the remembered one in place.
    if (m_pOnlyDoc == pDoc)
        m_pOnlyDoc = nullptr;
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const
{
    // The value 1 is only a non-null mark for "the document is still to come". GetNextDoc
    // recognises it and sets the position to null, so a loop ends after one turn.
    return m_pOnlyDoc != nullptr ? reinterpret_cast<POSITION>(1) : nullptr;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const
{
    CDocument* pDoc = rPos == reinterpret_cast<POSITION>(1) ? m_pOnlyDoc : nullptr;
    rPos = nullptr;
    return pDoc;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDoc = m_pOnlyDoc;
    CFrameWnd* pFrame = nullptr;
    bool bCreated = false;
    if (pDoc != nullptr) {
        // The one document is reused: its unsaved changes are asked about first.
        if (!pDoc->SaveModified())
            return nullptr;
        POSITION pos = pDoc->GetFirstViewPosition();
        if (pos != nullptr)
            pFrame = pDoc->GetNextView(pos)->GetParentFrame();
    } else {
        pDoc = CreateNewDocument();
        if (pDoc == nullptr)
            return nullptr;
        bCreated = true;
        // With auto-delete off, a frame that fails during creation cannot take the document along
        // when its view goes, so the delete below is the only one. The flag is restored before
        // anything else can fail.
        BOOL bAutoDelete = pDoc->m_bAutoDelete;
        pDoc->m_bAutoDelete = FALSE;
        pFrame = CreateNewFrame(pDoc, nullptr);
        pDoc->m_bAutoDelete = bAutoDelete;
        if (pFrame == nullptr) {
            delete pDoc;
            return nullptr;
        }
    }
    if (lpszPathName == nullptr) {
        SetDefaultTitle(pDoc);
        if (!pDoc->OnNewDocument()) {
            std::fprintf(stderr, "CSingleDocTemplate::OpenDocumentFile: the new document failed\n");
            // Only a frame made by this call is destroyed; a reused one stays open.
            if (bCreated)
                pFrame->DestroyWindow();
            return nullptr;
        }
    } else if (!pDoc->OnOpenDocument(lpszPathName)) {
        // A reused document was emptied by the failed read: it starts again untitled.
        if (bCreated) {
            pFrame->DestroyWindow();
            return nullptr;
        }
        SetDefaultTitle(pDoc);
        pDoc->OnNewDocument();
        return nullptr;
    } else {
        pDoc->SetPathName(lpszPathName);
    }
    CWinApp* pApp = AfxGetApp();
    // The first frame becomes the main window before its initial update, so code run by that
    // update can already find it. A main window that is already set is kept.
    if (bCreated && pApp != nullptr && pApp->m_pMainWnd == nullptr)
        pApp->m_pMainWnd = pFrame;
    // A reused document without a view has no frame to update.
    if (pFrame != nullptr)
        InitialUpdateFrame(pFrame, pDoc, bMakeVisible);
    return pDoc;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString strDocName;
    // A missing and an empty name in the template's string both lead to the fallback title.
    if (!GetDocString(strDocName, docName) || strDocName.IsEmpty())
        strDocName = "Untitled";
    pDocument->SetTitle(strDocName);
}
