#pragma once

#include "platform/TApplication.h"

#include <QObject>

#include <exception>
#include <utility>

namespace cuesmith {

// Runs an event handler. A failure leaving it goes to the application's error report right here:
// unwinding on through Qt's widget code, which is built without the clean-ups that unwinding
// needs, would leak and could leave a control half-updated. The event loop's own catch (see
// ReportingApplication) stays as the last resort.
template <class Handler>
void RunHandler(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& failure) {
        Application.ShowException(failure);
    }
}

// Connects a form's handler to an event of a control, so that the handler's failures are reported
// as RunHandler reports them.
template <class Sender, class Signal, class Form, class... Args>
QMetaObject::Connection ConnectHandler(const Sender* sender, Signal event, Form* form, void (Form::*handler)(Args...))
{
    return QObject::connect(sender, event, form, [form, handler](Args... args) {
        RunHandler([&] { (form->*handler)(std::forward<Args>(args)...); });
    });
}

}  // namespace cuesmith
