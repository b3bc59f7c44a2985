#pragma once

#include "controls/inputs/KorDateTime.h"

namespace korvane {

/// A start and an end that keep their order: whichever is moved past the other takes it along. A right click on a
/// date sets it to now.
class KorDateTime3 : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        bool isOneDate = false;
        bool ShowOnlyDate = false;
        /// One date with a start time and an end time.
        bool ShowOneDateTwoTime = false;
    };

    KorDateTime3() : KorDateTime3(Options{}) {}
    explicit KorDateTime3(Options options);

    LocalTime StartDateTime() const { return m_start->Value(); }
    LocalTime EndDateTime() const { return m_end->Value(); }
    void SetPeriod(LocalTime start, LocalTime end = {});

    /// Takes what is being typed, as leaving the input does.
    void Finish();
    void CloseCalendars();

signals:
    /// The user has changed either end.
    void Changed();
    void Typing();
    void Left();

private:
    void KeepOrder(KorDateTime* moved);

    KorDateTime* m_start;
    KorDateTime* m_end;
    Options m_options;
};

} // namespace korvane
