#pragma once

#include "TDirectoryListBox.h"
#include "TDriveComboBox.h"
#include "TFileListBox.h"
#include "TFilterComboBox.h"
#include "TForm.h"

namespace cuesmith {

// A form with one linked group of pickers, named and linked as a form description would.
class PickerForm : public TForm {
public:
    PickerForm();

    TDriveComboBox* Drives;
    TDirectoryListBox* Folders;
    TFileListBox* Files;
    TFilterComboBox* Filter;
};

}  // namespace cuesmith
