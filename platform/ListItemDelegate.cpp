#include "platform/ListItemDelegate.h"

#include <QPainter>

namespace cuesmith {

namespace {

constexpr int IndentStep = 8;

}  // namespace

int ListItemDelegate::Indent(const QModelIndex& index)
{
    return index.data(IndentRole).toInt() * IndentStep;
}

// Styles such as Fusion fill the focused item as pale as a selection; a dotted outline shows the
// focus without making an item that is not selected look selected.
void ListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem indented(option);
    indented.rect.setLeft(indented.rect.left() + Indent(index));
    const bool focused = indented.state.testFlag(QStyle::State_HasFocus);
    indented.state.setFlag(QStyle::State_HasFocus, false);
    QStyledItemDelegate::paint(painter, indented, index);
    if (!focused) return;

    const bool selected = indented.state.testFlag(QStyle::State_Selected);
    painter->save();
    painter->setPen(QPen(indented.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(indented.rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

QSize ListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.rwidth() += Indent(index);
    if (itemHeight_ > 0) size.setHeight(itemHeight_);
    return size;
}

}  // namespace cuesmith
