#pragma once

#include "platform/LinkedControl.h"
#include "platform/LoadedControl.h"

#include <QByteArray>
#include <QListWidget>
#include <QString>

namespace cuesmith {

class ListItemDelegate;
class TDriveComboBox;
class TFileListBox;

// Shows the chain of folders from the root down to its folder, then that folder's subfolders,
// indented, with open and closed folder icons (once it has been drawn: StandInIcon); every name the file system holds is listed, and
// the bytes of each are kept for its path. Double click or Enter opens an entry. FileList names
// the file list that shows its folder.
class TDirectoryListBox : public QListWidget, public LinkedControl, public LoadedControl {
    Q_OBJECT
    Q_PROPERTY(QString FileList READ FileListName WRITE SetFileListName)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)

public:
    // Starts on the process's current folder.
    explicit TDirectoryListBox(QWidget* parent = nullptr);

    // The folder as the file system's bytes, and as shown.
    QByteArray LocalDirectory() const { return directory_; }
    QString Directory() const;

    // Makes the folder the process's current folder and shows it; when it differs from the one
    // shown, its file list and drive selector follow and OnChange fires. A folder that cannot be
    // entered throws EInOutError and changes nothing.
    void SetLocalDirectory(const QByteArray& folder);
    void SetDirectory(const QString& folder);

    QString FileListName() const { return fileListName_; }
    void SetFileListName(const QString& name) { fileListName_ = name; }

    int ItemHeight() const;
    void SetItemHeight(int height);

    void ResolveLinks(const QWidget& form) override;
    void Loaded() override;

    // Called by the drive selector that names this list.
    void SetDriveCombo(TDriveComboBox* driveCombo) { driveCombo_ = driveCombo; }

signals:
    void OnChange();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void Rebuild();
    void BuildList();
    void Open(const QListWidgetItem* entry);
    void ShowFolderIcons();

    ListItemDelegate* delegate_;
    QByteArray directory_;
    bool stale_ = false;
    // Entries from the root to the folder, which show the open folder icon; the rest show the closed.
    int chainLength_ = 0;
    bool drawn_ = false;
    QString fileListName_;
    TFileListBox* fileList_ = nullptr;
    TDriveComboBox* driveCombo_ = nullptr;
};

}  // namespace cuesmith
