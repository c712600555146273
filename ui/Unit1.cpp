#include "Unit1.h"

#include "DocumentsFolder.h"
#include "EventHandler.h"
#include "Unit2.h"

namespace cuesmith {

TFormCuesmith* FormCuesmith = nullptr;

namespace {

// Qt shows a plain-text tooltip's "\n" as a line break.
const QString ShiftHint = QStringLiteral(
    "Number of frames you want to add to the output.\n"
    "Use positive values to make the subtitles come later.\n"
    "Use negative values to make the subtitles come earlier.");

}  // namespace

TFormCuesmith::TFormCuesmith(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    ConnectHandler(this, &TForm::OnCreate, this, &TFormCuesmith::FormCreate);
    ConnectHandler(DirectoryListBoxInput, &TDirectoryListBox::OnChange, this, &TFormCuesmith::DirectoryListBoxInputChange);
    ConnectHandler(FilterComboBox1, &TFilterComboBox::OnChange, this, &TFormCuesmith::FilterComboBox1Change);
    ConnectHandler(FileListBoxOutput, &TFileListBox::OnClick, this, &TFormCuesmith::FileListBoxOutputClick);
    ConnectHandler(btnAbout, &QPushButton::clicked, this, &TFormCuesmith::btnAboutClick);
    Loaded();
}

void TFormCuesmith::FormCreate()
{
    const QString documents = DocumentsFolder();
    DirectoryListBoxInput->SetDirectory(documents);
    DirectoryListBoxOutput->SetDirectory(documents);
    EditAdd->setToolTip(ShiftHint);
}

void TFormCuesmith::DirectoryListBoxInputChange()
{
    DirectoryListBoxOutput->SetDirectory(DirectoryListBoxInput->Directory());
}

void TFormCuesmith::FilterComboBox1Change()
{
    FileListBoxOutput->SetMask(FileListBoxInput->Mask());
}

void TFormCuesmith::FileListBoxOutputClick()
{
    Edit1->setText(FileListBoxOutput->ItemName(FileListBoxOutput->ItemIndex()));
}

void TFormCuesmith::btnAboutClick()
{
    FormAbout = new TFormAbout(this);
    FormAbout->ShowModal();
}

}  // namespace cuesmith
