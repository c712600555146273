#pragma once

#include "conversion/FrameConverter.h"
#include "platform/FolderEntries.h"
#include "platform/TForm.h"
#include "ui_Unit1.h"

namespace cuesmith {

// The main window: the input and output pickers, the shift and frame-rate fields, "Make output",
// "About" and "Sync to film...". Its controls are the members its form description (Unit1.ui) names.
class TFormCuesmith : public TForm, public Ui::FormCuesmith {
    Q_OBJECT

public:
    explicit TFormCuesmith(QWidget* owner = nullptr);

    void FormCreate();
    void EditAddChange();
    void EditInFrameChange();
    void EditOutFrameChange();
    void SetPercentFromRates();
    void EditAddMouseDown();
    void Edit1MouseDown();
    void BitBtn1Click();
    void DirectoryListBoxInputChange();
    void FilterComboBox1Change();
    void FileListBoxOutputClick();
    void btnAboutClick();
    void btnSyncClick();
    void FormDropFile(const QByteArray& path);

private:
    bool TakeInputAndOutput();
    void OutputMade();
    // Re-times input into output by what the film says (FilmSync.cpp), once the paths are taken.
    void SyncToFilm(const QByteArray& film, const QByteArray& input, const QByteArray& output);
    // The caption of the film dialog and of every box of the sync.
    static QString SyncCaption();
    void RateFieldChanged(const TEdit& field);
    QByteArray OutputName() const;

    LocalName pickedOutput_;
    // Every "Make output" converts with the same blocks.
    FrameConverter converter_;
};

extern TFormCuesmith* FormCuesmith;

}  // namespace cuesmith
