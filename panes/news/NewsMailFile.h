// The article file a news mail attaches: written under a name of its own,
// mode 0600, in the user's private runtime folder (0700), never at a fixed
// name in the shared temporary folder. It stays until the owner goes, so the
// composer can still read it after the hand-over.
#pragma once

#include "platform/afx.h"

class CNewsMailFile {
public:
    CNewsMailFile() = default;
    CNewsMailFile(const CNewsMailFile&) = delete;
    CNewsMailFile& operator=(const CNewsMailFile&) = delete;
    ~CNewsMailFile();

    // The former file goes first. FALSE, with the report shown by the
    // caller, when the file cannot be made.
    BOOL Write(const CString& strContent, CFileException* pError);
    void Remove();
    const CString& GetFolder() const { return m_strFolder; }
    const CString& GetFileName() const { return m_strFileName; }
    CString GetPathName() const { return m_strFolder + m_strFileName; }

    // Files a former run left behind in the folder, a day old or more.
    static void RemoveStale();

private:
    CString m_strFolder;
    CString m_strFileName;
};
