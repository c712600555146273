#include "platform/TGroupBox.h"

#include <QApplication>
#include <QPainter>
#include <qdrawutil.h>
#include <QProxyStyle>
#include <QStyleOption>

namespace cuesmith {

namespace {

// The application's style with the caption moved in. It wraps an instance of its own: wrapping
// the application's instance would make it the proxy of every widget's style.
class CaptionInsetStyle final : public QProxyStyle {
public:
    CaptionInsetStyle() : QProxyStyle(QApplication::style()->name()) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_GroupBox && (part == SC_GroupBoxLabel || part == SC_GroupBoxCheckBox) &&
            rect.left() < option->rect.left() + TGroupBox::CaptionInset) {
            rect.moveLeft(option->rect.left() + TGroupBox::CaptionInset);
        }
        return rect;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameGroupBox) return QProxyStyle::drawPrimitive(element, option, painter, widget);
        qDrawShadeRect(painter, option->rect, option->palette, true, 1, 0);
    }
};

}  // namespace

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent)
{
    auto* style = new CaptionInsetStyle;
    style->setParent(this);
    setStyle(style);
}

}  // namespace cuesmith
