#include "ui/Unit1.h"

#include "conversion/numbers/DecimalText.h"
#include "conversion/retiming/RateConversion.h"
#include "conversion/retiming/ShiftText.h"
#include "platform/BusyCursor.h"
#include "platform/EventHandler.h"
#include "platform/FileExists.h"
#include "platform/FolderEntries.h"
#include "platform/MessageBoxFlags.h"
#include "platform/PathJoin.h"
#include "platform/TApplication.h"
#include "platform/TOpenDialog.h"
#include "runtime/Exceptions.h"
#include "ui/DocumentsFolder.h"
#include "ui/FilmFiles.h"
#include "ui/Unit2.h"

#include <QFile>

namespace cuesmith {

TFormCuesmith* FormCuesmith = nullptr;

namespace {

// The paths of the last "Make output" as the file system's bytes, kept until the program ends.
QByteArray InputPath;
QByteArray OutputPath;

std::string TextOf(const QLineEdit& field)
{
    return field.text().toStdString();
}

// Qt shows a plain-text tooltip's "\n" as a line break.
const char* const ShiftHint = QT_TRANSLATE_NOOP("cuesmith::TFormCuesmith",
                                                "Number of frames you want to add to the output.\n"
                                                "Use positive values to make the subtitles come later.\n"
                                                "Use negative values to make the subtitles come earlier.");

}  // namespace

TFormCuesmith::TFormCuesmith(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    ConnectHandler(this, &TForm::OnCreate, this, &TFormCuesmith::FormCreate);
    ConnectHandler(EditAdd, &QLineEdit::textChanged, this, &TFormCuesmith::EditAddChange);
    ConnectHandler(EditAdd, &TEdit::OnMouseDown, this, &TFormCuesmith::EditAddMouseDown);
    ConnectHandler(EditInFrame, &QLineEdit::textChanged, this, &TFormCuesmith::EditInFrameChange);
    ConnectHandler(EditOutFrame, &QLineEdit::textChanged, this, &TFormCuesmith::EditOutFrameChange);
    ConnectHandler(Edit1, &TEdit::OnMouseDown, this, &TFormCuesmith::Edit1MouseDown);
    ConnectHandler(BitBtn1, &QPushButton::clicked, this, &TFormCuesmith::BitBtn1Click);
    ConnectHandler(DirectoryListBoxInput, &TDirectoryListBox::OnChange, this, &TFormCuesmith::DirectoryListBoxInputChange);
    ConnectHandler(FilterComboBox1, &TFilterComboBox::OnChange, this, &TFormCuesmith::FilterComboBox1Change);
    ConnectHandler(FileListBoxOutput, &TFileListBox::OnClick, this, &TFormCuesmith::FileListBoxOutputClick);
    ConnectHandler(btnAbout, &QPushButton::clicked, this, &TFormCuesmith::btnAboutClick);
    ConnectHandler(btnSync, &QPushButton::clicked, this, &TFormCuesmith::btnSyncClick);
    ConnectHandler(this, &TForm::OnDropFile, this, &TFormCuesmith::FormDropFile);
    Loaded();
}

void TFormCuesmith::FormCreate()
{
    const QString documents = DocumentsFolder();
    DirectoryListBoxInput->SetDirectory(documents);
    DirectoryListBoxOutput->SetDirectory(documents);
    EditAdd->setToolTip(tr(ShiftHint));
}

void TFormCuesmith::EditAddChange()
{
    BitBtn1->setEnabled(IsValidShift(TextOf(*EditAdd)));
}

void TFormCuesmith::EditInFrameChange()
{
    RateFieldChanged(*EditInFrame);
}

void TFormCuesmith::EditOutFrameChange()
{
    RateFieldChanged(*EditOutFrame);
}

// Only "not a number" is decided here; a zero input rate fails on to the error report, with the
// button already enabled and the shift field as it was.
void TFormCuesmith::RateFieldChanged(const TEdit& field)
{
    if (!TryStrToFloat(TextOf(field))) {
        BitBtn1->setEnabled(false);
        return;
    }
    BitBtn1->setEnabled(true);
    try {
        SetPercentFromRates();
    } catch (const EConvertError&) {
        BitBtn1->setEnabled(false);
    }
}

void TFormCuesmith::SetPercentFromRates()
{
    EditAdd->setText(QString::fromStdString(RatePercentText(TextOf(*EditInFrame), TextOf(*EditOutFrame))));
}

void TFormCuesmith::EditAddMouseDown()
{
    EditAdd->selectAll();
}

void TFormCuesmith::Edit1MouseDown()
{
    Edit1->selectAll();
}

void TFormCuesmith::BitBtn1Click()
{
    if (!TakeInputAndOutput()) return;
    {
        const BusyCursor busy;
        const std::string shiftText = TextOf(*EditAdd);
        converter_.ShiftFrames(InputPath.toStdString(), OutputPath.toStdString(), shiftText,
                               RateConversionHeaderText(TextOf(*EditInFrame), TextOf(*EditOutFrame), shiftText));
    }
    OutputMade();
}

// The paths from the pickers, a missing input refused and an existing output replaced only when
// the user says so, before anything is read or written; whether to go on.
bool TFormCuesmith::TakeInputAndOutput()
{
    InputPath = FileListBoxInput->LocalFileName();
    OutputPath = JoinPath(DirectoryListBoxOutput->LocalDirectory(), OutputName());
    if (!FileExists(InputPath)) {
        Application.MessageBox(tr("Input-file not found"), tr("File not found"), MB_OK | MB_ICONWARNING);
        return false;
    }
    return !FileExists(OutputPath) ||
           Application.MessageBox(tr("Output-file already exists.\r\nOverwrite?"), tr("File exists"), MB_YESNO | MB_ICONWARNING) ==
               IDYES;
}

void TFormCuesmith::OutputMade()
{
    FileListBoxOutput->Update();
    Application.MessageBox(tr("Output-file successfully created."), tr("Done"), MB_OK | MB_ICONINFORMATION);
}

// Takes the paths as "Make output" does, then asks for the film in the input's folder, a film of
// the input's own name picked for the user.
void TFormCuesmith::btnSyncClick()
{
    if (!TakeInputAndOutput()) return;
    const QByteArray folder = FileListBoxInput->LocalDirectory();
    TOpenDialog dialog(this);
    dialog.Title = SyncCaption();
    dialog.InitialDir = ShownName(folder);
    dialog.Filter = FilmDialogFilter();
    if (const std::optional<QByteArray> film = SameNameFilm(folder, FileNameOf(InputPath))) {
        dialog.FileName = ShownName(JoinPath(folder, *film));
    }
    if (dialog.Execute()) SyncToFilm(dialog.LocalFileName(), InputPath, OutputPath);
}

QString TFormCuesmith::SyncCaption()
{
    return tr("Sync to film");
}

void TFormCuesmith::DirectoryListBoxInputChange()
{
    DirectoryListBoxOutput->SetLocalDirectory(DirectoryListBoxInput->LocalDirectory());
}

void TFormCuesmith::FilterComboBox1Change()
{
    FileListBoxOutput->SetMask(FileListBoxInput->Mask());
}

void TFormCuesmith::FileListBoxOutputClick()
{
    const int index = FileListBoxOutput->ItemIndex();
    pickedOutput_ = {FileListBoxOutput->LocalItemName(index), FileListBoxOutput->ItemName(index)};
    Edit1->setText(pickedOutput_.Shown);
}

// While the field shows a name picked from the output list, that file's own bytes: its shown
// text may have replaced bytes that are no UTF-8.
QByteArray TFormCuesmith::OutputName() const
{
    if (Edit1->text() == pickedOutput_.Shown) return pickedOutput_.Bytes;
    return QFile::encodeName(Edit1->text());
}

void TFormCuesmith::btnAboutClick()
{
    FormAbout = new TFormAbout(this);
    FormAbout->ShowModal();
}

// A dropped folder opens in the input folder list. A dropped film, while a subtitle file is
// selected, syncs that file to it as "Sync to film..." does. Any other dropped file moves the input
// pickers to its folder and is selected there, a file type that lists it picked when the one shown
// does not: each step as the user's own, so that the output side follows.
void TFormCuesmith::FormDropFile(const QByteArray& path)
{
    if (FolderExists(path)) {
        DirectoryListBoxInput->SetLocalDirectory(path);
        return;
    }
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    if (IsFilmName(name) && FileListBoxInput->ItemIndex() >= 0) {
        if (TakeInputAndOutput()) SyncToFilm(path, InputPath, OutputPath);
        return;
    }
    DirectoryListBoxInput->SetLocalDirectory(slash == 0 ? QByteArray("/") : path.left(slash));
    if (FilterComboBox1->PickEntryFor(ShownName(name))) FileListBoxInput->SelectLocalName(name);
}

}  // namespace cuesmith
