/*
 * Builds combo entries and a matching list of masks from a "description|mask" filter, and hands
 * the picked entry's mask to the linked file list before firing OnChange. Row i of the box always
 * pairs with masks_[i], because SetFilter fills both together. The file list is only reached after
 * ResolveLinks has found it.
 */
#include "platform/TFilterComboBox.h"

#include "platform/FileMask.h"
#include "platform/TFileListBox.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace cuesmith {

TFilterComboBox::TFilterComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, &TFilterComboBox::EntryPicked);
}

void TFilterComboBox::SetFilter(const QString& filter)
{
    filter_ = filter;
    clear();
    masks_.clear();
    const QStringList parts = filter.split('|');
    // The filter is read in pairs, so a trailing description with no mask is dropped: "A|*.a|B"
    // gives a single entry.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        addItem(parts[i]);
        masks_.append(parts[i + 1]);
    }
    setCurrentIndex(masks_.isEmpty() ? -1 : 0);
}

QString TFilterComboBox::Mask() const
{
    const int index = currentIndex();
    return index < 0 || index >= masks_.size() ? QStringLiteral("*") : masks_[index];
}

void TFilterComboBox::ResolveLinks(const QWidget& form)
{
    fileList_ = LinkedByName<TFileListBox>(form, fileListName_);
}

bool TFilterComboBox::PickEntryFor(const QString& fileName)
{
    // When the shown entry already matches, nothing is changed and no signal fires.
    if (FileMask(Mask()).Matches(fileName)) return true;
    for (qsizetype i = 0; i < masks_.size(); ++i) {
        if (!FileMask(masks_[i]).Matches(fileName)) continue;
        // setCurrentIndex does not emit activated, so EntryPicked is called by hand to update the
        // list and fire OnChange as a user's pick would.
        setCurrentIndex(static_cast<int>(i));
        EntryPicked();
        return true;
    }
    return false;
}

void TFilterComboBox::showPopup()
{
    QAbstractItemView* list = view();
    // Widens the popup to fit its widest description plus the frame on both sides, however narrow
    // the box is.
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth());
    QComboBox::showPopup();
}

QString TFilterComboBox::ShownDescription() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().elidedText(currentText(), Qt::ElideMiddle, field.width());
}

void TFilterComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The frame and arrow are drawn from the unchanged option first; only the label gets the
    // elided text.
    option.currentText = ShownDescription();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void TFilterComboBox::EntryPicked()
{
    if (fileList_) fileList_->SetMask(Mask());
    emit OnChange();
}

}  // namespace cuesmith
