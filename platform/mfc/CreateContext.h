// What a document template hands a frame while it is created: the view class
// to make in its pane and the document that view shows.
#pragma once

#include "platform/core/Object.h"

class CDocTemplate;
class CDocument;
class CFrameWnd;
class CView;

class CCreateContext {
public:
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};
