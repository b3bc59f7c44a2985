#pragma once

#include "ui/TypedInput.h"

namespace korvane {

/// A duration, typed as hours and minutes ("1:30") or as decimal hours ("1,50"). Tab and Enter do not leave it while
/// the text is neither, or "h:mm" is below the minimum; a text that is neither stays refused on the screen, with the
/// minutes before, also when a click leaves it.
class TimeTextBox : public QLineEdit, public Refusable
{
    Q_OBJECT

public:
    explicit TimeTextBox(int minimum = 0);

    int Minutes() const { return m_minutes; }
    void SetMinutes(int minutes);

    /// Takes the typed text, as leaving the box does. False, with the old minutes, when it is no duration.
    bool Finish();
    /// The same, and a text that is no duration is refused on the screen, as a click elsewhere does.
    bool FinishOrRefuse() override { return Finish() || Refuse(); }

signals:
    /// The user's input has set the minutes.
    void DataChanged();

protected:
    bool focusNextPrevChild(bool next) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool FinishOrObject();
    /// Frames the text red with the reason; false.
    bool Refuse();

    int m_minutes = 0;
    int m_minimum;
    bool m_tooShort = false;
};

} // namespace korvane
