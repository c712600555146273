/*
 * Lists the files of one folder that match a mask. Each file's name is kept as bytes in
 * localNames_, indexed like the rows, while the rows show the converted names. A change of folder
 * or mask rereads the folder; the read is deferred while the form is loading and done in Loaded.
 * The selected row's bytes, joined to the folder, give the file's path. OnClick fires when a
 * selection lands on a file, but never while the list is being refilled.
 */
#include "platform/TFileListBox.h"

#include "platform/EnterFolder.h"
#include "platform/FolderEntries.h"
#include "platform/ListItemDelegate.h"
#include "platform/PathJoin.h"

#include <QFile>

namespace cuesmith {

TFileListBox::TFileListBox(QWidget* parent)
    : QListWidget(parent), delegate_(new ListItemDelegate(this)), directory_(CurrentFolder())
{
    setItemDelegate(delegate_);
    // Every row takes the delegate's one height, so the view may size all rows from the first.
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemSelectionChanged, this, &TFileListBox::SelectionChanged);
    Reread();
}

QString TFileListBox::Directory() const
{
    return ShownName(directory_);
}

void TFileListBox::SetLocalDirectory(const QByteArray& folder)
{
    // Unlike the folder list, this enters nothing: it only rereads when the folder's bytes differ.
    if (folder == directory_) return;
    directory_ = folder;
    Reread();
}

void TFileListBox::SetDirectory(const QString& folder)
{
    SetLocalDirectory(QFile::encodeName(folder));
}

void TFileListBox::SetMask(const QString& mask)
{
    if (mask == mask_) return;
    mask_ = mask;
    // The matcher is built once here and reused by every reread.
    matcher_ = FileMask(mask);
    Reread();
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
    // This is the first selected row, or -1 when no row is selected.
    return selected.isEmpty() ? -1 : row(selected.front());
}

QString TFileListBox::ItemName(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

QByteArray TFileListBox::LocalItemName(int index) const
{
    // QList::value gives an empty byte array for an index out of range.
    return localNames_.value(index);
}

QByteArray TFileListBox::LocalFileName() const
{
    const int index = ItemIndex();
    return index < 0 ? QByteArray() : JoinPath(directory_, LocalItemName(index));
}

QString TFileListBox::FileName() const
{
    return ShownName(LocalFileName());
}

bool TFileListBox::SelectLocalName(const QByteArray& name)
{
    // Names are compared as bytes, so names that convert to the same text are told apart. The
    // first match becomes current and is scrolled into view.
    for (int i = 0; i < count(); ++i) {
        if (LocalItemName(i) != name) continue;
        setCurrentRow(i);
        scrollToItem(item(i));
        return true;
    }
    return false;
}

void TFileListBox::Update()
{
    stale_ = false;
    // Const, so that an answer shared with another list (SharedFolderReads) is not copied.
    const QList<LocalName> files = ReadFiles(directory_, matcher_);
    QStringList shown;
    QList<QByteArray> bytes;
    shown.reserve(files.size());
    bytes.reserve(files.size());
    for (const LocalName& file : files) {
        shown.append(file.Shown);
        bytes.append(file.Bytes);
    }
    // The flag guards clear and addItems, whose selection changes must not fire OnClick.
    reading_ = true;
    clear();
    // All rows in one insertion: one at a time, a large folder took the view several times longer.
    addItems(shown);
    // This is assigned after addItems; row i of the view and localNames_[i] come from the same
    // file.
    localNames_ = std::move(bytes);
    reading_ = false;
}

void TFileListBox::Loaded()
{
    if (stale_) Update();
}

// A form that is loading shows the folder once it has loaded.
void TFileListBox::Reread()
{
    if (FormLoading(*this)) stale_ = true;
    else Update();
}

void TFileListBox::SelectionChanged()
{
    // OnClick fires only outside Update's refill and only when some row stays selected, so
    // clearing the selection fires nothing.
    if (!reading_ && ItemIndex() >= 0) emit OnClick();
}

}  // namespace cuesmith
