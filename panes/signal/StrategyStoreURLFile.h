// The cloud strategy store's address and URL templates, as the delivered
// "StrategyStoreURL.xml" of the installation root gives them: read afresh
// for each question and never written, so its attributes stay as shipped.
#pragma once

#include "platform/afx.h"

class CStrategyStoreURLFile {
public:
    // The installation root's file; an empty folder reads nothing.
    CStrategyStoreURLFile();
    explicit CStrategyStoreURLFile(const CString& strFolder);

    CString GetStoreURL() const { return m_strStoreURL; }
    // The key the store decrypts the user token with.
    CString GetStoreKey() const { return m_strStoreKey; }
    // The file escapes its ampersands twice: every "amp;" left goes.
    CString GetURLList();

private:
    void Read(const CString& strFolder);

    CString m_strStoreURL;
    CString m_strStoreKey;
    CString m_strURLList;
};

// The rest of the terminal asks here, never the file itself.
class CStrategyStoreConfig {
public:
    static CStrategyStoreConfig& Instance();
    CString GetStoreURL() const;
    CString GetStoreKey() const;
    CString GetURLList() const;
};
