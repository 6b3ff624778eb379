// A document: the data its views show, its file name and title, whether it
// holds unsaved changes, and its opening, saving and closing.
#pragma once

#include "platform/core/PtrList.h"
#include "platform/core/String.h"
#include "platform/mfc/CmdTarget.h"

class CDocTemplate;
class CFile;
class CFileException;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    const CString& GetTitle() const;
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const;
    // The title becomes the file's name; bAddToMRU is taken for the recent-file list.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const;

    virtual BOOL IsModified();
    virtual void SetModifiedFlag(BOOL bModified = TRUE);

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const;
    // Every view but pSender hears of the change through its OnUpdate.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0L, CObject* pHint = nullptr);
    // Brings the titles of the frames that show this document up to date.
    virtual void UpdateFrameCounts();

    // NULL (and a log line) when the file cannot be opened.
    virtual CFile* GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    // bAbort leaves a file being written as it was before it was opened.
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);

    virtual void DeleteContents();
    virtual BOOL OnNewDocument();
    // Reads the file through Serialize; on failure the document is left empty.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Writes through Serialize; on failure the file keeps its old content.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Destroys the frames that show the document, then the document.
    virtual void OnCloseDocument();
    virtual void OnChangedViewList();

    // Asks whether to save unsaved changes: Yes saves, No discards,
    // Cancel answers FALSE and keeps everything as it is.
    virtual BOOL SaveModified();
    // With no name it asks for one; bReplace makes the saved file the document's.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    virtual BOOL DoFileSave();
    // FALSE when pFrame is the document's last frame and the user cancels.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    virtual void PreCloseFrame(CFrameWnd* pFrame);

    // Views first, then the template.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // The document goes with its last view.
    BOOL m_bAutoDelete;

protected:
    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate;
    CPtrList m_viewList;
    BOOL m_bModified;

    friend class CDocTemplate;
};
