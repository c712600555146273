#pragma once

#include "platform/LinkedControl.h"

#include <QByteArray>
#include <QComboBox>
#include <QHash>
#include <QString>
#include <QStringList>

namespace cuesmith {

class TDirectoryListBox;

// Offers the drives and shows the one holding its folder list's folder. Picking a drive moves the
// folder list to the folder last shown on that drive in this run, the drive's root at first.
// DirList names the folder list. Its drives take their icon once it has been drawn (StandInIcon).
class TDriveComboBox : public QComboBox, public LinkedControl {
    Q_OBJECT
    Q_PROPERTY(QString DirList READ DirListName WRITE SetDirListName)

public:
    explicit TDriveComboBox(QWidget* parent = nullptr);

    QString Drive() const { return currentText(); }

    QString DirListName() const { return dirListName_; }
    void SetDirListName(const QString& name) { dirListName_ = name; }

    void ResolveLinks(const QWidget& form) override;

    // Called by the folder list after it shows another folder (the file system's bytes).
    void FolderShown(const QByteArray& folder);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrivePicked(int index);

    QStringList drives_;
    QHash<QString, QByteArray> lastFolder_;
    QString dirListName_;
    TDirectoryListBox* dirList_ = nullptr;
    bool drawn_ = false;
};

}  // namespace cuesmith
