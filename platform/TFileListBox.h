#pragma once

#include "platform/FileMask.h"
#include "platform/LoadedControl.h"

#include <QByteArray>
#include <QListWidget>
#include <QString>

namespace cuesmith {

class ListItemDelegate;

// Lists the ordinary, non-hidden files of its folder whose names match its mask, sorted by name;
// every name the file system holds is listed, and the bytes of each are kept for its path.
// OnClick fires when the user selects another file, by mouse or keyboard.
class TFileListBox : public QListWidget, public LoadedControl {
    Q_OBJECT
    Q_PROPERTY(QString Mask READ Mask WRITE SetMask)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)

public:
    // Starts on the process's current folder with the mask "*".
    explicit TFileListBox(QWidget* parent = nullptr);

    // The folder as the file system's bytes, and as shown.
    QByteArray LocalDirectory() const { return directory_; }
    QString Directory() const;
    void SetLocalDirectory(const QByteArray& folder);
    void SetDirectory(const QString& folder);

    QString Mask() const { return mask_; }
    void SetMask(const QString& mask);

    int ItemHeight() const;
    void SetItemHeight(int height);

    // The selected row, or -1.
    int ItemIndex() const;
    // The name of a row as shown, and as the file system's bytes.
    QString ItemName(int index) const;
    QByteArray LocalItemName(int index) const;

    // The folder joined with the selected file's name, as the file system's bytes and as shown;
    // empty when none is selected.
    QByteArray LocalFileName() const;
    QString FileName() const;

    // Selects the file of that name (the file system's bytes) as a user's click would; false when
    // the list does not show it.
    bool SelectLocalName(const QByteArray& name);

    // Re-reads the folder; afterwards no file is selected.
    void Update();

    void Loaded() override;

signals:
    void OnClick();

private:
    void Reread();
    void SelectionChanged();

    ListItemDelegate* delegate_;
    QByteArray directory_;
    QString mask_ = QStringLiteral("*");
    FileMask matcher_{mask_};
    // The rows' names as the file system's bytes, by row: kept beside the rows rather than in them,
    // where setting each row's data made the view handle a change per row.
    QList<QByteArray> localNames_;
    bool reading_ = false;
    bool stale_ = false;
};

}  // namespace cuesmith
