#pragma once

#include <QStyledItemDelegate>

namespace cuesmith {

// Draws list items at a fixed height (the list's ItemHeight; 0 keeps the style's height) and indented
// by the level stored in IndentRole, as the folder list shows its tree.
class ListItemDelegate final : public QStyledItemDelegate {
public:
    static constexpr int IndentRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void SetItemHeight(int height) { itemHeight_ = height; }
    int ItemHeight() const { return itemHeight_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static int Indent(const QModelIndex& index);

    int itemHeight_ = 0;
};

}  // namespace cuesmith
