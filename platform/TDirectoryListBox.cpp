/*
 * Builds a folder list from the chain of folders above one folder and that folder's subfolders.
 * Each item keeps its path as file-system bytes in its PathRole data, while its text shows the
 * converted name. A change of folder goes through SetLocalDirectory, which enters the folder and
 * rebuilds the list. Inside one SharedFolderReads scope, it then brings the linked file list and
 * drive selector along. Building is deferred while the form is loading and done in Loaded. Items
 * carry the blank StandInIcon until the first paint, which schedules ShowFolderIcons to swap in
 * the style's folder icons.
 */
#include "platform/TDirectoryListBox.h"

#include "platform/EnterFolder.h"
#include "platform/EventHandler.h"
#include "platform/FolderEntries.h"
#include "platform/ListItemDelegate.h"
#include "platform/PathJoin.h"
#include "platform/StandInIcon.h"
#include "platform/TDriveComboBox.h"
#include "platform/TFileListBox.h"

#include <QFile>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>

namespace cuesmith {

namespace {

// Open reads the path back from here, so the shown text is never turned back into a path.
constexpr int PathRole = Qt::UserRole;

// The folder (absolute, as the system reports it) and each folder above it, the root first.
QList<QByteArray> ChainFromRoot(const QByteArray& folder)
{
    QList<QByteArray> chain;
    // A relative folder yields an empty chain, and the list then shows only its subfolders.
    if (!folder.startsWith('/')) return chain;
    chain.append("/");
    // Each step takes the prefix up to the next "/": for "/films/new" the chain is "/", "/films",
    // "/films/new". A trailing "/" adds no empty entry, because start then reaches the end.
    for (qsizetype start = 1; start < folder.size();) {
        const qsizetype slash = folder.indexOf('/', start);
        const qsizetype end = slash < 0 ? folder.size() : slash;
        chain.append(folder.left(end));
        start = end + 1;
    }
    return chain;
}

QString EntryText(const QByteArray& path)
{
    // The root has no name after its slash, so it shows as "/". Every other entry shows only its
    // last part, converted by ShownName.
    if (path == "/") return QStringLiteral("/");
    return ShownName(path.mid(path.lastIndexOf('/') + 1));
}

}  // namespace

// The delegate has this list as its Qt parent. The first Rebuild is deferred when the list is made
// while its form is loading.
TDirectoryListBox::TDirectoryListBox(QWidget* parent)
    : QListWidget(parent), delegate_(new ListItemDelegate(this)), directory_(CurrentFolder())
{
    setItemDelegate(delegate_);
    // Double clicks go through RunHandler, as the Enter key does, so both open an entry the same
    // way.
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](const QListWidgetItem* entry) { RunHandler([&] { Open(entry); }); });
    Rebuild();
}

QString TDirectoryListBox::Directory() const
{
    return ShownName(directory_);
}

int TDirectoryListBox::ItemHeight() const
{
    return delegate_->ItemHeight();
}

void TDirectoryListBox::SetItemHeight(int height)
{
    delegate_->SetItemHeight(height);
    // doItemsLayout makes the view ask the delegate's sizeHint again, so the rows take the new
    // height at once.
    doItemsLayout();
}

void TDirectoryListBox::ResolveLinks(const QWidget& form)
{
    // An empty FileList name leaves no file list. A linked file list is moved to this list's
    // folder straight away, so both show the same folder.
    fileList_ = LinkedByName<TFileListBox>(form, fileListName_);
    if (fileList_) fileList_->SetLocalDirectory(directory_);
}

void TDirectoryListBox::Loaded()
{
    // The list is built only when a Rebuild was deferred while the form loaded.
    if (stale_) BuildList();
}

void TDirectoryListBox::SetLocalDirectory(const QByteArray& folder)
{
    // An empty folder is ignored rather than entered.
    if (folder.isEmpty()) return;
    const QByteArray entered = EnterFolder(folder);
    // This compares what EnterFolder returns. When that is the folder already shown, nothing is
    // rebuilt and OnChange does not fire; when EnterFolder throws, directory_ is still unchanged.
    if (entered == directory_) return;
    // This is set before the rebuild and before the linked controls, all of which read directory_
    // or are handed it.
    directory_ = entered;
    {
        // This list and its file list read the folder once.
        const SharedFolderReads reads;
        Rebuild();
        if (driveCombo_) driveCombo_->FolderShown(directory_);
        if (fileList_) fileList_->SetLocalDirectory(directory_);
    }
    // This fires after the scope has closed, once this list, the drive selector and the file list
    // all show the new folder.
    emit OnChange();
}

void TDirectoryListBox::SetDirectory(const QString& folder)
{
    // The shown name is turned into the file system's bytes with Qt's file-name encoding.
    SetLocalDirectory(QFile::encodeName(folder));
}

// A form that is loading shows the folder once it has loaded.
void TDirectoryListBox::Rebuild()
{
    if (FormLoading(*this)) stale_ = true;
    else BuildList();
}

void TDirectoryListBox::BuildList()
{
    // The flag is cleared first, so a Loaded after this build does nothing.
    stale_ = false;
    clear();
    const QIcon standIn = StandInIcon(*this);
    const QIcon open = drawn_ ? style()->standardIcon(QStyle::SP_DirOpenIcon) : standIn;
    const QIcon closed = drawn_ ? style()->standardIcon(QStyle::SP_DirClosedIcon) : standIn;

    // Each chain entry sits one level deeper than the one before. For "/films" the root is at
    // level 0, "films" at 1 and its subfolders at 2, which the delegate indents by 16 pixels.
    int level = 0;
    for (const QByteArray& path : ChainFromRoot(directory_)) {
        auto* entry = new QListWidgetItem(open, EntryText(path), this);
        entry->setData(PathRole, path);
        entry->setData(ListItemDelegate::IndentRole, level++);
    }
    // The count is taken before the subfolders are added, so ShowFolderIcons knows where the open
    // icons end.
    chainLength_ = count();
    // This selects the folder itself, the last chain entry. With an empty chain the row is -1 and
    // no item is current.
    setCurrentRow(count() - 1);

    // Const, so that an answer shared with another list (SharedFolderReads) is not copied.
    const QList<LocalName> subfolders = ReadSubfolders(directory_);
    // Subfolders keep the level left after the chain loop, one below the folder. Their paths are
    // joined from the folder's bytes and each name's bytes, not from the shown text.
    for (const LocalName& subfolder : subfolders) {
        auto* entry = new QListWidgetItem(closed, subfolder.Shown, this);
        entry->setData(PathRole, JoinPath(directory_, subfolder.Bytes));
        entry->setData(ListItemDelegate::IndentRole, level);
    }
}

void TDirectoryListBox::Open(const QListWidgetItem* entry)
{
    // A null entry, as Enter on a list with no current item gives, does nothing. A chain entry
    // moves the list up; a subfolder moves it down.
    if (entry) SetLocalDirectory(entry->data(PathRole).toByteArray());
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter are consumed here, so the base list never acts on them.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        RunHandler([this] { Open(currentItem()); });
        return;
    }
    QListWidget::keyPressEvent(event);
}

bool TDirectoryListBox::viewportEvent(QEvent* event)
{
    const bool handled = QListWidget::viewportEvent(event);
    if (event->type() == QEvent::Paint && !drawn_) {
        drawn_ = true;
        QTimer::singleShot(0, this, &TDirectoryListBox::ShowFolderIcons);
    }
    return handled;
}

void TDirectoryListBox::ShowFolderIcons()
{
    // Icons are replaced in place rather than rebuilt, so the selection and scroll position stay.
    // Rows before chainLength_ are the chain and get the open icon.
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (int row = 0; row < count(); ++row) item(row)->setIcon(row < chainLength_ ? open : closed);
}

}  // namespace cuesmith
