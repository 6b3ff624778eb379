/*
 * Each object keeps track of at most one file: Write removes the former one, lets mkstemps create
 * the next and records its folder and name only once all the content is written. Remove and the
 * destructor delete whatever those two fields name. RemoveStale needs no object and knows the
 * files by the prefix and suffix that Write gives them.
 */
#include "panes/news/NewsMailFile.h"

#include "platform/user/InstanceChannel.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <ctime>
#include <unistd.h>

namespace {

const char kPrefix[] = "news-mail-";
const char kSuffix[] = ".htm";
// Another running instance may still be handing its file over.
const time_t kStaleSeconds = 24 * 60 * 60;

std::string MailFolder()
{
    const std::string strFolder = CInstanceChannel::FolderPath();
    return CInstanceChannel::PrepareFolder(strFolder) ? strFolder + "/" : std::string();
}

} // namespace

CNewsMailFile::~CNewsMailFile()
{
    Remove();
}

void CNewsMailFile::Remove()
{
    if (!m_strFileName.IsEmpty())
        unlink(GetPathName());
    m_strFileName.Empty();
}

BOOL CNewsMailFile::Write(const CString& strContent, CFileException* pError)
{
    Remove();
    const std::string strFolder = MailFolder();
    std::string strPath = strFolder + kPrefix + "XXXXXX" + kSuffix;
    int fd = strFolder.empty() ? -1 : mkstemps(&strPath[0], static_cast<int>(strlen(kSuffix)));
    if (fd < 0) {
        if (pError != NULL) {
            // Without a folder mkstemps never ran, so errno says nothing about it and EACCES is
            // reported instead.
            pError->m_cause = CFileException::ErrnoToException(strFolder.empty() ? EACCES : errno);
            pError->m_strFileName = (strFolder + kPrefix + kSuffix).c_str();
        }
        return FALSE;
    }
    fchmod(fd, S_IRUSR | S_IWUSR);
    const char* p = strContent.GetString();
    size_t nLeft = static_cast<size_t>(strContent.GetLength());
    BOOL bOk = TRUE;
    // write may take less than asked: of 10000 bytes with 4096 taken, p moves on by 4096 and 5904
    // remain. Empty content skips the loop and leaves an empty file.
    while (nLeft > 0 && bOk) {
        const ssize_t n = write(fd, p, nLeft);
        bOk = n > 0;
        p += n > 0 ? n : 0;
        nLeft -= n > 0 ? static_cast<size_t>(n) : 0;
    }
    close(fd);
    if (!bOk) {
        unlink(strPath.c_str());
        if (pError != NULL) {
            pError->m_cause = CFileException::ErrnoToException(errno);
            pError->m_strFileName = strPath.c_str();
        }
        return FALSE;
    }
    // The folder keeps its trailing slash, which GetPathName relies on when it joins the two.
    m_strFolder = strFolder.c_str();
    m_strFileName = strPath.substr(strFolder.size()).c_str();
    return TRUE;
}

void CNewsMailFile::RemoveStale()
{
    const std::string strFolder = MailFolder();
    DIR* pDir = strFolder.empty() ? NULL : opendir(strFolder.c_str());
    if (pDir == NULL)
        return;
    const std::string strOwn = std::string(kPrefix);
    while (dirent* pEntry = readdir(pDir)) {
        const std::string strName = pEntry->d_name;
        // The size test comes first so that the subtraction after it cannot wrap below zero.
        if (strName.compare(0, strOwn.size(), strOwn) == 0 && strName.size() > strlen(kSuffix)
            && strName.compare(strName.size() - strlen(kSuffix), strlen(kSuffix), kSuffix) == 0) {
            const std::string strPath = strFolder + strName;
            struct stat st;
            // lstat describes a link itself, so a symbolic link fails S_ISREG and is left alone.
            if (lstat(strPath.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_mtime + kStaleSeconds < time(NULL))
                unlink(strPath.c_str());
        }
    }
    closedir(pDir);
}
