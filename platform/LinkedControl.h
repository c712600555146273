#pragma once

#include <QString>
#include <QWidget>

#include <stdexcept>

namespace cuesmith {

// A control that names other controls of its form in its form description (a folder list naming
// its file list, for example). The form resolves those names once its description is loaded.
class LinkedControl {
public:
    virtual void ResolveLinks(const QWidget& form) = 0;

protected:
    ~LinkedControl() = default;
};

// The control of the form with that object name, or nullptr for the empty name. A name the form
// lacks is a fault of the form description.
template <class Control>
Control* LinkedByName(const QWidget& form, const QString& name)
{
    if (name.isEmpty()) return nullptr;
    if (auto* control = form.findChild<Control*>(name)) return control;
    throw std::logic_error("The form " + form.objectName().toStdString() + " has no control " + name.toStdString());
}

}  // namespace cuesmith
