// The browser view's inside: the rich-text document with the resources it
// asked for, the page's source and address, the selection, the scroll
// position, the back list and the fetcher. Internal to the platform.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/mfc/HtmlFetch.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Resources come only from what was fetched for it: the document never
// reads a file or the network by itself.
class CHtmlTextDocument : public QTextDocument {
public:
    // Addresses the layout asked for that are not here yet, resolved.
    std::set<QString> m_missing;
    std::map<QString, QVariant> m_resources;
    // file: resources only for a page that is a file itself.
    bool m_bLocalPage = false;

    QString Resolve(const QUrl& name) const;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

class CHtmlViewEngine {
public:
    CHtmlViewEngine();

    // Turns an answer's bytes into text: the charset of the header, else of
    // the page's own declaration, else UTF-8 when the bytes are, else Big5.
    static QString Decode(const std::string& body, const CString& strContentType);
    // A fetched picture and style sheet, bounded as the page's rebuild reckons them.
    void AddImage(const QString& strName, const QImage& image);
    void AddStyleSheet(const QString& strName, const QString& strSheet);
    // The document's text and layout.
    void SetPage(const QString& strHtml, bool bPlain, const QString& strStyleSheet, int nWidth);
    void Layout(int nWidth);
    // The link at a point of the document: its address (as written) and text.
    bool LinkAt(const QPointF& point, QString* pHref, QString* pText) const;
    int PositionAt(const QPointF& point) const;
    void Draw(QPainter* pPainter, const QRectF& clip) const;

    CHtmlTextDocument m_doc;
    CHtmlFetcher m_fetcher;
    QString m_strSource;
    bool m_bPlain = false;
    CString m_strLocation;
    CString m_strTitle;
    UINT m_nPageSerial = 0;
    bool m_bPageHistory = false;
    std::map<UINT, QString> m_resourceFetches;
    QTextCursor m_selection;
    bool m_bDragging = false;
    bool m_bDragged = false;
    int m_nDownPos = -1;
    QPoint m_ptDown;
    int m_nScrollX = 0;
    int m_nScrollY = 0;
    // Where a page loaded again on its own asking was scrolled to.
    CPoint m_ptReloadScroll;
    std::vector<CString> m_history;
    int m_nHistoryPos = -1;
    // Where the page's element trees write their changes, while the view lives.
    std::shared_ptr<std::function<void(const CString&)>> m_pDomSink;
};
