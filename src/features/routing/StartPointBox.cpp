/*
 * Holds an editable address together with the position that a search starts from. The position
 * comes from the request or from Locate, and OnEdited drops it as soon as the user types, so that
 * the next Locate geocodes the new address. SetPosition is the one way to change it, which keeps
 * the caption in step.
 */
#include "features/routing/StartPointBox.h"

#include "core/Format.h"
#include "features/routing/Places.h"
#include "geo/Geocoder.h"
#include "ui/Buttons.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Layout.h"

namespace korvane {

StartPointBox::StartPointBox(const NearestOrderRequest& request)
    : m_street(ui::LineEdit("TextBoxStreet")),
      m_zip(ui::LineEdit("TextBoxZip")),
      m_city(ui::LineEdit("TextBoxCity")),
      m_country(ui::LineEdit("TextBoxCountry")),
      m_coordinates(ui::Named("coordinates", ui::Caption())),
      m_search(ui::OnClick(ui::Button("ButtonSearch", "Suchen", "search"), this, &StartPointBox::SearchRequested))
{
    using namespace ui;
    using routing::Captioned;
    m_street->setText(request.Street);
    m_zip->setText(request.Zip);
    m_city->setText(request.City);
    m_country->setText(request.Country.isEmpty() ? QString("Deutschland") : request.Country);
    SetPosition({request.Lat, request.Lng});
    for (QLineEdit* box : {m_street, m_zip, m_city, m_country}) {
        // textEdited reports typing alone and not setText, so filling the boxes from code does not
        // drop the position.
        connect(box, &QLineEdit::textEdited, this, &StartPointBox::OnEdited);
        // A click on a disabled button does nothing, so Enter obeys the same condition as the
        // button.
        connect(box, &QLineEdit::returnPressed, m_search, &QPushButton::click);
    }

    auto* clear = OnClick(IconButton("ButtonClear", "backspace", "Adresse leeren"), this, &StartPointBox::Clear);
    ui::Column{Row{Grow(Captioned("Straße", m_street), 5), Grow(Captioned("PLZ", m_zip), 2),
                   Grow(Captioned("Ort", m_city), 4), Grow(Captioned("Land", m_country), 3)},
               Row{m_coordinates, Stretch(), clear, m_search}}
        .AttachTo(this);
}

NearestOrderRequest StartPointBox::Applied(NearestOrderRequest request) const
{
    // The request is a copy; whatever is not set here, such as MaxMinutes, passes through
    // unchanged.
    request.Street = m_street->text();
    request.Zip = m_zip->text();
    request.City = m_city->text();
    request.Country = m_country->text();
    request.Lat = m_position.lat;
    request.Lng = m_position.lng;
    return request;
}

Guarded<bool> StartPointBox::Locate()
{
    if (!m_position.IsSet()) {
        // The answer must not be taken for an address that was typed meanwhile.
        setEnabled(false);
        // Unlocks the box on leaving the block, also when geocoding throws.
        const OnExit unlock(this, [this] { setEnabled(true); });
        SetPosition(co_await Geocoder::GetPosition(m_street->text(), m_zip->text(), m_city->text(), m_country->text()));
    }
    co_return routing::IsPlaced(m_position);
}

void StartPointBox::SetPosition(Position position)
{
    m_position = position;
    m_coordinates->setText("Startpunkt: " + FormatNumber(position.lat, 3) + " / " + FormatNumber(position.lng, 3));
}

void StartPointBox::OnEdited()
{
    SetPosition({});
    // The country does not count, as it is filled in by default and would be too little to search
    // for. Spaces alone count as empty.
    m_search->setEnabled(!(m_street->text() + m_zip->text() + m_city->text()).trimmed().isEmpty());
}

void StartPointBox::Clear()
{
    for (QLineEdit* box : {m_street, m_zip, m_city})
        box->clear();
    m_city->setFocus();
}

} // namespace korvane
