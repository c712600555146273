#pragma once

#include "platform/TForm.h"

#include <QWidget>

namespace cuesmith {

// A control that shows what its settings describe (a folder list its folder, a file list the
// files its mask matches). While its form is loading (description, links, creation handler) a
// setting is only recorded; the form calls Loaded once it has loaded, and the control shows the
// result then, once, instead of after every setting.
class LoadedControl {
public:
    virtual void Loaded() = 0;

protected:
    ~LoadedControl() = default;

    // Whether the control's form is still loading.
    static bool FormLoading(const QWidget& control)
    {
        const auto* form = qobject_cast<const TForm*>(control.window());
        return form && form->IsLoading();
    }
};

}  // namespace cuesmith
