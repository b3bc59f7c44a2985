/*
 * Offers a text box and hands the outcome to the given store function. Accepting and resetting
 * both end in Finish(), which emits Stored and closes the panel only once the storing has
 * succeeded.
 */
#include "controls/editor/CustomizeTextBlock.h"

#include "ui/Buttons.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"

namespace korvane {

CustomizeTextBlock::CustomizeTextBlock(QWidget* owner, const QString& text, Store store)
    : PropertyFlyout(owner, "Beschriftung anpassen"), m_store(std::move(store))
{
    using namespace ui;
    QLineEdit* box = LineEdit("textboxCaption");
    box->setText(text);
    // A null text would mean a reset, so an emptied box is passed on as a text that is empty but
    // not null.
    const auto accept = [this, box] { Finish(box->text().isEmpty() ? QString("") : box->text()); };
    connect(box, &QLineEdit::returnPressed, this, accept);
    SetContent(ui::Column{new FormPanel{Wide("Beschriftung", box)},
                          Hint("Sie gilt für alle Benutzer dieses Mandanten."), Space(),
                          Row{OnClick(PrimaryButton("btnAccept", "Übernehmen"), this, accept),
                              OnClick(Button("btnDelete", "Zurücksetzen"), this, [this] { Finish({}); }),
                              OnClick(Button("btnCancel", "Abbrechen"), this, &Layer::Close), Stretch()},
                          Stretch()});
}

Handler CustomizeTextBlock::Finish(QString text)
{
    // A second Enter or click during the storing is dropped; OnExit lifts the block again, also
    // after a failure.
    if (std::exchange(m_storing, true))
        co_return;
    const OnExit done(this, [this] { m_storing = false; });
    co_await m_store(text);
    emit Stored();
    Close();
}

} // namespace korvane
