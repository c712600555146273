#include "TFileListBox.h"

#include "FileMask.h"
#include "ListItemDelegate.h"
#include "NameOrder.h"
#include "PathJoin.h"

#include <QDir>

#include <algorithm>

namespace cuesmith {

TFileListBox::TFileListBox(QWidget* parent)
    : QListWidget(parent), delegate_(new ListItemDelegate(this)), directory_(QDir::currentPath())
{
    setItemDelegate(delegate_);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemSelectionChanged, this, &TFileListBox::SelectionChanged);
    Update();
}

void TFileListBox::SetDirectory(const QString& folder)
{
    directory_ = folder;
    Update();
}

void TFileListBox::SetMask(const QString& mask)
{
    mask_ = mask;
    Update();
}

int TFileListBox::ItemHeight() const
{
    return delegate_->ItemHeight();
}

void TFileListBox::SetItemHeight(int height)
{
    delegate_->SetItemHeight(height);
    doItemsLayout();
}

int TFileListBox::ItemIndex() const
{
    const auto selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

QString TFileListBox::ItemName(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

QString TFileListBox::FileName() const
{
    const int index = ItemIndex();
    return index < 0 ? QString() : JoinPath(directory_, ItemName(index));
}

void TFileListBox::Update()
{
    QStringList names;
    const auto files = QDir(directory_).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& file : files) {
        if (MatchesMask(file.fileName(), mask_)) names.append(file.fileName());
    }
    std::sort(names.begin(), names.end(), NameBefore);

    reading_ = true;
    clear();
    addItems(names);
    reading_ = false;
}

void TFileListBox::SelectionChanged()
{
    if (!reading_ && ItemIndex() >= 0) emit OnClick();
}

}  // namespace cuesmith
