/*
 * Builds a form holding a drive box, a folder list, a file list and a filter box, all parented to
 * it. The parts are linked through string properties that hold the object names of their targets.
 * Loaded runs last, after every name and link property is set.
 */
#include "tests/platform/PickerForm.h"

namespace cuesmith {

PickerForm::PickerForm()
    : Drives(new TDriveComboBox(this)),
      Folders(new TDirectoryListBox(this)),
      Files(new TFileListBox(this)),
      Filter(new TFilterComboBox(this))
{
    setObjectName("PickerForm");
    Drives->setObjectName("Drives");
    Folders->setObjectName("Folders");
    Files->setObjectName("Files");
    Filter->setObjectName("Filter");
    Drives->setProperty("DirList", "Folders");
    Folders->setProperty("FileList", "Files");
    Filter->setProperty("FileList", "Files");
    // Descriptions and masks alternate, separated by bars.
    Filter->setProperty("Filter", "Text files (*.txt)|*.txt|All files (*.*)|*.*");
    Files->setGeometry(0, 0, 200, 200);
    Folders->setGeometry(200, 0, 200, 200);
    Loaded();
}

}  // namespace cuesmith
