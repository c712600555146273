#include "ListItemDelegate.h"

namespace cuesmith {

namespace {

constexpr int IndentStep = 8;

}  // namespace

int ListItemDelegate::Indent(const QModelIndex& index)
{
    return index.data(IndentRole).toInt() * IndentStep;
}

void ListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem indented(option);
    indented.rect.setLeft(indented.rect.left() + Indent(index));
    QStyledItemDelegate::paint(painter, indented, index);
}

QSize ListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.rwidth() += Indent(index);
    if (itemHeight_ > 0) size.setHeight(itemHeight_);
    return size;
}

}  // namespace cuesmith
