// One mail for the desktop's composer: a subject, an optional note text and
// one attached file. The user adds the recipients there.
#pragma once

#include "platform/afx.h"

class CMapiMessage {
public:
    CMapiMessage() = default;
    virtual ~CMapiMessage() = default;

    void SetSubject(const CString& strSubject);
    void SetSubjectAndText(const CString& strSubject, const CString& strText);
    // The attachment is FOLDER followed by FILE.
    void SetAttachment(const CString& strFolder, const CString& strFile);

    // NULL until a subject is set.
    LPCTSTR GetSubject() const { return m_bSubject ? m_strSubject.GetString() : NULL; }
    LPCTSTR GetNoteText() const { return m_bText ? m_strText.GetString() : NULL; }
    const CString& GetPathName() const { return m_strPathName; }
    const CString& GetFileName() const { return m_strFileName; }
    int GetFileCount() const { return m_strPathName.IsEmpty() ? 0 : 1; }

private:
    CString m_strSubject;
    BOOL m_bSubject = FALSE;
    CString m_strText;
    BOOL m_bText = FALSE;
    CString m_strPathName;
    CString m_strFileName;
};
