#include "platform/TDriveComboBox.h"

#include "platform/Drives.h"
#include "platform/EnterFolder.h"
#include "platform/EventHandler.h"
#include "platform/FolderEntries.h"
#include "platform/StandInIcon.h"
#include "platform/TDirectoryListBox.h"

#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QTimer>

namespace cuesmith {

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent), drives_(AvailableDrives())
{
    const QIcon standIn = StandInIcon(*this);
    // Items follow drives_ in order, so an item's index indexes drives_ directly; only the shown
    // text gets native separators.
    for (const QString& drive : drives_) addItem(standIn, QDir::toNativeSeparators(drive));
    // Until a folder list is linked, the selector shows the drive of the process's current folder.
    FolderShown(CurrentFolder());
    connect(this, &QComboBox::activated, this, [this](int index) { RunHandler([&] { DrivePicked(index); }); });
}

void TDriveComboBox::ResolveLinks(const QWidget& form)
{
    dirList_ = LinkedByName<TDirectoryListBox>(form, dirListName_);
    // With no DirList name the selector stays unlinked, and picking a drive does nothing.
    if (!dirList_) return;
    dirList_->SetDriveCombo(this);
    FolderShown(dirList_->LocalDirectory());
}

void TDriveComboBox::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    // Only the first paint schedules the icons, through a zero-delay timer so that this paint ends
    // first.
    if (drawn_) return;
    drawn_ = true;
    QTimer::singleShot(0, this, [this] {
        const QIcon icon = QFileIconProvider().icon(QFileIconProvider::Drive);
        for (int i = 0; i < count(); ++i) setItemIcon(i, icon);
    });
}

void TDriveComboBox::FolderShown(const QByteArray& folder)
{
    const QString drive = DriveOf(ShownName(folder), drives_);
    // A folder on no listed drive gives index -1, which leaves no item current, and that folder is
    // not recorded.
    setCurrentIndex(static_cast<int>(drives_.indexOf(drive)));
    if (!drive.isEmpty()) lastFolder_[drive] = folder;
}

void TDriveComboBox::DrivePicked(int index)
{
    // An index out of range, or a selector with no folder list, does nothing.
    if (!dirList_ || index < 0 || index >= drives_.size()) return;
    const QString drive = drives_[index];
    try {
        // The first visit to a drive goes to its root: the drive's text, encoded as a file name.
        dirList_->SetLocalDirectory(lastFolder_.value(drive, QFile::encodeName(drive)));
    } catch (...) {
        // The folder list stayed where it was; show its drive again before the failure is reported.
        FolderShown(dirList_->LocalDirectory());
        throw;
    }
}

}  // namespace cuesmith
