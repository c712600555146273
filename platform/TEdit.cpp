/*
 * A line edit that reports each mouse press after handling it, and refuses drops.
 */
#include "platform/TEdit.h"

#include <QMouseEvent>

namespace cuesmith {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    setAcceptDrops(false);
}

void TEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    emit OnMouseDown(event->button());
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click arrives here instead, so it fires OnMouseDown too.
    QLineEdit::mouseDoubleClickEvent(event);
    emit OnMouseDown(event->button());
}

}  // namespace cuesmith
