#pragma once

#include "core/Handler.h"
#include "ui/Page.h"

namespace korvane {

class ListOfValuesPanel;
class SettingsBinder;
class StateOverlay;
class TemplatesPanel;

/// The administrator's page: the settings record, the lists of values, the list templates, and what is set for this
/// machine alone.
class Settings : public Page
{
    Q_OBJECT

public:
    Settings();

    void OnNavigatedTo(int) override { Load(); }

private:
    QWidget* BaseSettings();
    QWidget* SpecialSettings();
    QWidget* BoardMarkup();
    Handler Load();

    SettingsBinder* m_binder;
    ListOfValuesPanel* m_values;
    TemplatesPanel* m_templates;
    QWidget* m_tabs;
    StateOverlay* m_state;
};

} // namespace korvane
