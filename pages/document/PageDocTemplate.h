// The page template of a main window: maps an address onto a numbered child
// slot, creating the slot's frame, document and view when it is empty and
// reusing the slot's document otherwise.
#pragma once

#include "platform/mfc.h"

class IMainWindow;
class CmuDoc;
class CPageSet;

class CPageDocTemplate : public CMultiDocTemplate {
    DECLARE_DYNAMIC(CPageDocTemplate)
public:
    CPageDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
        CRuntimeClass* pViewClass);

    void SetMainFrame(IMainWindow* pFrame) { m_pMainFrame = pFrame; }
    IMainWindow* GetMainFrame() const { return m_pMainFrame; }

    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    // nSlot -1 is the main window's active child; NULL for any other negative slot.
    CDocument* OpenInSlot(LPCTSTR lpszAddress, int nSlot, int nFlags);
    CDocument* CreateInSlot(LPCTSTR lpszAddress, int nSlot);
    CDocument* ReuseDocument(LPCTSTR lpszAddress, CmuDoc* pDoc, int nFlags);
    CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) override;
    // The next untitled name, unchanged.
    void SetDefaultTitle(CDocument* pDocument) override;
    // A copy of the set as a new page in the active slot.
    CDocument* OpenPageSet(const CPageSet& set);

    // The slot the frame being created takes; -1 outside frame creation.
    int m_nNewSlotID;

private:
    IMainWindow* m_pMainFrame;
};
