#include "TDirectoryListBox.h"

#include "EnterFolder.h"
#include "EventHandler.h"
#include "ListItemDelegate.h"
#include "NameOrder.h"
#include "TDriveComboBox.h"
#include "TFileListBox.h"

#include <QDir>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

namespace cuesmith {

namespace {

constexpr int PathRole = Qt::UserRole;

// The folder and each folder above it, the root first.
QStringList ChainFromRoot(const QString& folder)
{
    QStringList chain;
    QDir step(folder);
    chain.prepend(step.absolutePath());
    while (step.cdUp()) chain.prepend(step.absolutePath());
    return chain;
}

QString ShownName(const QString& path)
{
    const QString name = QDir(path).dirName();
    return name.isEmpty() || QDir(path).isRoot() ? QDir::toNativeSeparators(path) : name;
}

}  // namespace

TDirectoryListBox::TDirectoryListBox(QWidget* parent)
    : QListWidget(parent), delegate_(new ListItemDelegate(this)), directory_(QDir::currentPath())
{
    setItemDelegate(delegate_);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](const QListWidgetItem* entry) { RunHandler([&] { Open(entry); }); });
    BuildList();
}

int TDirectoryListBox::ItemHeight() const
{
    return delegate_->ItemHeight();
}

void TDirectoryListBox::SetItemHeight(int height)
{
    delegate_->SetItemHeight(height);
    doItemsLayout();
}

void TDirectoryListBox::ResolveLinks(const QWidget& form)
{
    fileList_ = LinkedByName<TFileListBox>(form, fileListName_);
    if (fileList_) fileList_->SetDirectory(directory_);
}

void TDirectoryListBox::SetDirectory(const QString& folder)
{
    if (folder.isEmpty()) return;
    const QString entered = EnterFolder(folder);
    if (entered == directory_) return;
    directory_ = entered;
    BuildList();
    if (driveCombo_) driveCombo_->FolderShown(directory_);
    if (fileList_) fileList_->SetDirectory(directory_);
    emit OnChange();
}

void TDirectoryListBox::BuildList()
{
    clear();
    const QStringList chain = ChainFromRoot(directory_);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    int level = 0;
    for (const QString& path : chain) {
        auto* entry = new QListWidgetItem(open, ShownName(path), this);
        entry->setData(PathRole, path);
        entry->setData(ListItemDelegate::IndentRole, level++);
    }
    setCurrentRow(count() - 1);

    QStringList subfolders = QDir(directory_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(subfolders.begin(), subfolders.end(), NameBefore);
    for (const QString& name : subfolders) {
        auto* entry = new QListWidgetItem(closed, name, this);
        entry->setData(PathRole, QDir(directory_).absoluteFilePath(name));
        entry->setData(ListItemDelegate::IndentRole, level);
    }
}

void TDirectoryListBox::Open(const QListWidgetItem* entry)
{
    if (entry) SetDirectory(entry->data(PathRole).toString());
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        RunHandler([this] { Open(currentItem()); });
        return;
    }
    QListWidget::keyPressEvent(event);
}

}  // namespace cuesmith
