#pragma once

#include "platform/TDirectoryListBox.h"
#include "platform/TDriveComboBox.h"
#include "platform/TFileListBox.h"
#include "platform/TFilterComboBox.h"
#include "platform/TForm.h"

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
