#pragma once

#include "platform/TForm.h"
#include "ui_Unit2.h"

namespace cuesmith {

// The about box: how to use the shift field. Each opening makes a fresh box, freed when closed.
class TFormAbout : public TForm, public Ui::FormAbout {
    Q_OBJECT

public:
    explicit TFormAbout(QWidget* owner = nullptr);
    ~TFormAbout() override;

    void FormCreate();
    void Button1Click();
    void FormClose(TCloseAction& Action);
};

// The about box last opened, or nullptr once it is freed.
extern TFormAbout* FormAbout;

}  // namespace cuesmith
