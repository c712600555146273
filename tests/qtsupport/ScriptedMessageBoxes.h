#pragma once

#include "platform/MessageBoxPresenter.h"

#include <QString>

#include <deque>
#include <vector>

namespace cuesmith {

// Stands in for the modal message boxes while it lives: records every box and answers with the
// scripted answers in turn (IDOK, or IDNO for a Yes/No box, once the script is used up).
class ScriptedMessageBoxes final : public MessageBoxPresenter {
public:
    struct Shown {
        QString Text;
        QString Caption;
        unsigned Flags = 0;
    };

    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    void Answer(int button) { answers_.push_back(button); }
    const std::vector<Shown>& Boxes() const { return shown_; }

    int Present(QWidget* parent, const QString& text, const QString& caption, unsigned flags) override;

private:
    MessageBoxPresenter* replaced_;
    std::deque<int> answers_;
    std::vector<Shown> shown_;
};

}  // namespace cuesmith
