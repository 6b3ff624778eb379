#include "platform/core/RectFunctions.h"

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom)
{
    if (!rect)
        return FALSE;
    rect->left = left;
    rect->top = top;
    rect->right = right;
    rect->bottom = bottom;
    return TRUE;
}

BOOL SetRectEmpty(LPRECT rect)
{
    return SetRect(rect, 0, 0, 0, 0);
}

BOOL CopyRect(LPRECT dst, const RECT* src)
{
    if (!dst || !src)
        return FALSE;
    *dst = *src;
    return TRUE;
}

BOOL InflateRect(LPRECT rect, int dx, int dy)
{
    if (!rect)
        return FALSE;
    rect->left -= dx;
    rect->top -= dy;
    rect->right += dx;
    rect->bottom += dy;
    return TRUE;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy)
{
    if (!rect)
        return FALSE;
    rect->left += dx;
    rect->top += dy;
    rect->right += dx;
    rect->bottom += dy;
    return TRUE;
}

BOOL IntersectRect(LPRECT dst, const RECT* src1, const RECT* src2)
{
    if (!dst || !src1 || !src2)
        return FALSE;
    RECT result = {max(src1->left, src2->left), max(src1->top, src2->top), min(src1->right, src2->right),
                   min(src1->bottom, src2->bottom)};
    if (IsRectEmpty(src1) || IsRectEmpty(src2) || IsRectEmpty(&result)) {
        SetRectEmpty(dst);
        return FALSE;
    }
    *dst = result;
    return TRUE;
}

BOOL UnionRect(LPRECT dst, const RECT* src1, const RECT* src2)
{
    if (!dst || !src1 || !src2)
        return FALSE;
    BOOL empty1 = IsRectEmpty(src1);
    BOOL empty2 = IsRectEmpty(src2);
    if (empty1 && empty2) {
        SetRectEmpty(dst);
        return FALSE;
    }
    if (empty1 || empty2) {
        *dst = empty1 ? *src2 : *src1;
        return TRUE;
    }
    RECT result = {min(src1->left, src2->left), min(src1->top, src2->top), max(src1->right, src2->right),
                   max(src1->bottom, src2->bottom)};
    *dst = result;
    return TRUE;
}

BOOL SubtractRect(LPRECT dst, const RECT* src1, const RECT* src2)
{
    if (!dst || !src1 || !src2)
        return FALSE;
    if (IsRectEmpty(src1)) {
        SetRectEmpty(dst);
        return FALSE;
    }
    RECT cut{};
    RECT result = *src1;
    if (IntersectRect(&cut, src1, src2)) {
        if (EqualRect(&cut, src1)) {
            SetRectEmpty(dst);
            return FALSE;
        }
        if (cut.left == src1->left && cut.right == src1->right) {
            if (cut.top == src1->top)
                result.top = cut.bottom;
            else if (cut.bottom == src1->bottom)
                result.bottom = cut.top;
        } else if (cut.top == src1->top && cut.bottom == src1->bottom) {
            if (cut.left == src1->left)
                result.left = cut.right;
            else if (cut.right == src1->right)
                result.right = cut.left;
        }
    }
    *dst = result;
    return TRUE;
}

BOOL EqualRect(const RECT* rect1, const RECT* rect2)
{
    if (!rect1 || !rect2)
        return FALSE;
    return rect1->left == rect2->left && rect1->top == rect2->top && rect1->right == rect2->right &&
           rect1->bottom == rect2->bottom;
}

BOOL IsRectEmpty(const RECT* rect)
{
    return !rect || rect->right <= rect->left || rect->bottom <= rect->top;
}

BOOL PtInRect(const RECT* rect, POINT point)
{
    return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}
