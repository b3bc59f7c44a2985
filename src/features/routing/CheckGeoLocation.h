/*
 * Declares the page that runs the address check as a coroutine, with the controls it locks and
 * updates while it runs.
 */
#pragma once

#include "core/Handler.h"
#include "features/routing/GeoCheck.h"
#include "ui/Page.h"
#include "ui/ValueTable.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace korvane {

class Notice;

/// The page "Geo-Koordinaten": runs the check over customers, employees or new orders, and lists what is doubtful.
class CheckGeoLocation : public Page
{
    Q_OBJECT

public:
    CheckGeoLocation();

    Task<> OnLeaving() override;

private:
    QWidget* BuildOptions();
    geocheck::Kind ChosenKind() const;
    Handler CheckData();
    void Stop();
    void SetRunning(bool running);
    void ShowCounts(size_t found, size_t processed, size_t listed);
    void ShowColumns();
    void ShowResults(std::vector<geocheck::Result> results);
    Handler Export();

    QRadioButton* m_employees;
    QRadioButton* m_orders;
    QRadioButton* m_onlyMissing;
    QCheckBox* m_save;
    // BuildOptions uses the four controls above while the constructor's initialiser list runs.
    // Members are initialised in the order of declaration, so this one has to stay below them.
    QWidget* m_options;
    QPushButton* m_start;
    QPushButton* m_stop;
    QPushButton* m_export;
    QLabel* m_found;
    QLabel* m_processed;
    QLabel* m_failed;
    QProgressBar* m_progress;
    Notice* m_notice;
    ValueTable<geocheck::Result>* m_list;
    // SetRunning sets it for the length of a check and Stop clears it early.
    bool m_allowRun = false;
};

} // namespace korvane
